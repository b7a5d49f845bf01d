# The ARM packages: the Debian packages and the 64-bit RPM checked and run,
# and the tarballs' programs run under qemu-user with no C library given.
needs arm_packages "${builds[@]}" "${arm[@]}" "${debian[@]}" "${rpm[@]}"

step_arm_packages() {
    arm_packages
    deb_checked arm64 arm64
    shows "the arm64 DEB's testmenu leaves at 1" '1\n' 'A sair do programa' \
        qemu-aarch64 -L /usr/aarch64-linux-gnu build/deb-root/usr/bin/testmenu
    deb_checked armhf armhf
    shows "the armhf DEB's energyclass reads 0,5" '0,5\n' 'Classe energetica: A' \
        qemu-arm -L /usr/arm-linux-gnueabihf build/deb-root/usr/bin/energyclass
    rpm_checked arm64 aarch64
    tarball_checked arm64-portable aarch64
    shows "the aarch64 tarball's testmenu runs citytemp" '2000 Lisboa Porto 10\n' 'classificacao suficiente' \
        qemu-aarch64 build/portable-unpacked/*/testmenu
    tarball_checked armhf-portable armhf
    shows "the armhf tarball's powercalc" '2 10\n' 'expoente: 1024' qemu-arm build/portable-unpacked/*/powercalc
}

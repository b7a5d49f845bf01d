#include "harness.h"

#include "process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

const std::size_t fill_block = 1 << 16;

bool holds(const std::string &dir, const std::string &program)
{
    return access((dir + "/" + program).c_str(), F_OK) == 0;
}

// The processor that an ELF file is for (its e_machine), or 0 for a file
// that is not one.
unsigned elf_machine(const std::string &path)
{
    unsigned char header[20] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char *>(header), sizeof header);
    if (!file || std::memcmp(header, ELFMAG, SELFMAG) != 0)
        return 0;
    // e_machine is in the file's own byte order, which EI_DATA names.
    if (header[EI_DATA] == ELFDATA2MSB)
        return static_cast<unsigned>(header[18] << 8 | header[19]);
    return static_cast<unsigned>(header[18] | header[19] << 8);
}

// How to run the Linux program of another processor: under qemu-user, with
// the C library of Debian's cross compiler for it. A 32-bit x86 one runs
// here as it is.
std::vector<std::string> emulator_for(const std::string &program)
{
    const unsigned machine = elf_machine(program);
    if (machine == elf_machine("/proc/self/exe"))
        return {};
    if (machine == EM_AARCH64)
        return {"qemu-aarch64", "-L", "/usr/aarch64-linux-gnu"};
    if (machine == EM_ARM)
        return {"qemu-arm", "-L", "/usr/arm-linux-gnueabihf"};
    if (machine == EM_S390)
        return {"qemu-s390x", "-L", "/usr/s390x-linux-gnu"};
    return {};
}

// Wine's server and its services, which each program's run would start
// anew once the last one has gone, inheriting that run's limit of processor
// time, are held by a process of the harness's own for as long as the tests
// run: a cmd that waits for a line on a pipe that only the harness could
// write to, and which ends with it.
pid_t hold_wine_server()
{
    int ends[2];
    make_pipe(ends);
    const pid_t pid = start_aside({"wine", "cmd", "/c", "set /p line="}, ends[0]);
    if (pid < 0)
        ADD_FAILURE() << "cannot start wine";
    close(ends[0]);
    return pid;
}

// Makes a run once more on a Windows build where it did not end cleanly:
// Wine's own loader now and then fails as a process ends, under load; a
// fault of the program fails the second run too.
template <typename Run, typename Clean>
auto run_again_under_wine(const Build &build, Run run, Clean clean)
{
    auto outcome = run();
    if (build.windows && !clean(outcome))
        outcome = run();
    return outcome;
}

} // namespace

std::uint64_t Stream::size() const
{
    return head.size() + count + tail.size();
}

std::string_view Stream::from(std::uint64_t offset) const
{
    if (offset < head.size())
        return std::string_view(head).substr(offset);
    offset -= head.size();
    if (offset < count) {
        static std::string block;
        if (block.empty() || block[0] != fill)
            block.assign(fill_block, fill);
        return std::string_view(block).substr(0,
                                              std::min<std::uint64_t>(fill_block, count - offset));
    }
    return std::string_view(tail).substr(std::min<std::uint64_t>(offset - count, tail.size()));
}

Build build_in(const std::string &dir)
{
    const Build build = {dir, holds(dir, "powercalc.exe"), holds(dir, "powercalc.js"),
                         emulator_for(dir + "/powercalc")};
    if (build.windows) {
        // Wine's own messages (Debian's "it looks like wine32 is missing")
        // would land on standard error, which a dialog leaves empty.
        setenv("WINEDEBUG", "-all", 1);
        // A new prefix is made by the first program that Wine runs in it,
        // which then tells so on standard error: it is made here, once.
        static const int prefix_made = std::system("wineboot -i >/dev/null 2>&1 </dev/null");
        static const pid_t holder = hold_wine_server();
        (void)prefix_made;
        (void)holder;
    }
    return build;
}

const std::vector<std::string> &program_names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        std::istringstream all(PROGRAM_NAMES);
        for (std::string name; std::getline(all, name, ',');)
            list.push_back(name);
        return list;
    }();
    return names;
}

const Build &tested_build()
{
    static const Build build = [] {
        const char *wine = std::getenv("DIALOG_WINE_DIR");
        const char *web = std::getenv("DIALOG_WEB_DIR");
        const char *qemu = std::getenv("DIALOG_QEMU_DIR");
        return build_in(wine ? wine : web ? web : qemu ? qemu : PROGRAM_DIR);
    }();
    return build;
}

Outcome run_program(const std::string &program, const Stream &input, std::chrono::seconds cpu_limit,
                    const Build &build)
{
    return run_again_under_wine(
        build,
        [&] {
            Outcome r;
            Child c = start(build, program, cpu_limit);
            finish(build, c, r, pump_to_the_end(c, r, input));
            return r;
        },
        ended_cleanly);
}

std::vector<Outcome> run_in_turn(const std::vector<std::string> &programs, const std::string &input,
                                 const Build &build)
{
    return run_again_under_wine(
        build,
        [&] {
            const int fd = file_of(input);
            std::vector<Outcome> outcomes;
            for (const std::string &program : programs) {
                Outcome r;
                Child c = start(build, program, std::chrono::seconds(5), {.input = fd});
                finish(build, c, r, pump_to_the_end(c, r, {""}));
                r.left = rest_of(fd);
                outcomes.push_back(r);
            }
            close(fd);
            return outcomes;
        },
        [](const std::vector<Outcome> &outcomes) {
            return std::all_of(outcomes.begin(), outcomes.end(), ended_cleanly);
        });
}

Outcome converse(const std::string &program, const std::vector<std::string> &turns, Wire wire,
                 std::chrono::seconds cpu_limit)
{
    const Build &build = tested_build();
    Outcome r;
    Child c = wire == Wire::pipe
                  ? start(build, program, cpu_limit)
                  : start_on_terminal(build, program, cpu_limit, wire == Wire::idle_terminal);
    std::string shown;
    for (std::size_t k = 0; k + 1 < turns.size(); k += 2) {
        shown += turns[k];
        const bool in_time = pump_until_shown(build, c, r, {""}, shown.size());
        if (!in_time || shown_output(build, r) != shown) {
            r.stalled = true;
            break;
        }
        if (wire == Wire::idle_terminal)
            std::this_thread::sleep_for(std::chrono::seconds(1));
        pump_until_shown(build, c, r, {turns[k + 1]}, 0);
    }
    finish(build, c, r, pump_to_the_end(c, r, {""}));
    return r;
}

std::vector<Dialog> table(const std::string &program, const std::vector<Row> &rows)
{
    std::vector<Dialog> t;
    for (const Row &r : rows)
        t.push_back({program, r});
    return t;
}

void PrintTo(const Dialog &d, std::ostream *os)
{
    *os << d.program << " " << d.row.name;
}

std::string dialog_name(const testing::TestParamInfo<Dialog> &info)
{
    return info.param.row.name;
}

bool ended_cleanly(const Outcome &r)
{
    return r.finished && r.exited && r.status == 0;
}

void expect_output(const Outcome &r, const std::string &output)
{
    if (r.flooded) {
        ADD_FAILURE() << "stopped for writing more than any dialog does; it began with "
                      << testing::PrintToString(r.out.substr(0, 300));
        return;
    }
    EXPECT_EQ(r.out, output);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(ended_cleanly(r)) << "finished within its limits " << r.finished << ", exited "
                                  << r.exited << ", status " << r.status << ", signal " << r.signal;
}

void expect_dialog(const Dialog &d)
{
    const bool windows = tested_build().windows && !d.row.windows_output.empty();
    expect_output(run_program(d.program, d.row.input),
                  windows ? d.row.windows_output : d.row.output);
}

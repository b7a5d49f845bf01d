// Writes what the console window of a running program shows, for the tests
// that type into a real console window under Wine. The program is found by
// the name of its .exe; the first line written is its process id, or 0 if it
// is not running, then one line per row of the window down to the cursor's,
// without the blanks at their ends.
//
//   console_screen.exe energyclass.exe
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <string>

namespace {

DWORD find_process(const char *name)
{
    HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    DWORD id = 0;
    for (BOOL more = Process32First(all, &entry); more != 0; more = Process32Next(all, &entry))
        if (lstrcmpiA(entry.szExeFile, name) == 0)
            id = entry.th32ProcessID;
    CloseHandle(all);
    return id;
}

// The rows down to the cursor's, read while attached to the console.
std::string screen_of(DWORD id)
{
    std::string text;
    FreeConsole(); // a console that Wine made for this tool
    if (AttachConsole(id) == 0)
        return text;
    HANDLE out =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (out != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(out, &info) != 0) {
        std::string row(static_cast<std::size_t>(info.dwSize.X), ' ');
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; y++) {
            DWORD n = 0;
            ReadConsoleOutputCharacterA(out, row.data(), static_cast<DWORD>(row.size()), {0, y},
                                        &n);
            while (n > 0 && row[n - 1] == ' ')
                n--;
            text.append(row, 0, n);
            text += '\n';
        }
        CloseHandle(out);
    }
    FreeConsole();
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const DWORD id = find_process(argv[1]);
    const std::string text = id != 0 ? screen_of(id) : "";
    std::printf("%lu\n%s", static_cast<unsigned long>(id), text.c_str());
    return 0;
}

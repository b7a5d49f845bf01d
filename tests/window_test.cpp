// The Windows programs in a real console window, under Wine and an X server
// (Xvfb in CI): started as a double-click starts them, each on a console of
// its own (`start /wait`), or from cmd; answered by keystrokes typed into the
// window with xdotool; the window's text read back by console_screen.exe,
// which attaches to the console. They run when DIALOG_WINE_DIR names the
// Windows build and DISPLAY an X server.
#include "harness.h"
#include "process.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

// Far above what a case takes on a loaded machine: Wine starts a window in
// a few seconds at worst.
const auto patience = 60s;

struct WindowCase {
    std::string name;
    std::string program;
    bool from_cmd;                   // started by `start cmd /k`, which stays on the console
    std::vector<std::string> typed;  // lines, each ended by Enter; "^Z" is Ctrl-Z
    bool held;                       // stopped while they are typed: all are there before it reads
    std::vector<std::string> screen; // the window's rows once the dialog ends
};

const std::string cmd_prompt = "<cmd>"; // a row that ends in ">"

std::vector<std::string> lines_of(const std::string &text);

// testmenu's window once 1 is typed: its menu, a row a line, and the goodbye.
std::vector<std::string> menu_screen()
{
    std::vector<std::string> rows = lines_of(text::menu_with_exit + "1\n" + text::goodbye);
    rows.push_back("Prima Enter para fechar esta janela.");
    return rows;
}

const std::vector<WindowCase> cases = {
    {"alone_waits_for_enter",
     "energyclass",
     false,
     {"0,5"},
     false,
     {"", "Insira um numero do valor entre 0 e 1: 0,5", "", "Classe energetica: A",
      "Prima Enter para fechar esta janela."}},
    // Two Enters typed ahead of the question do not answer it.
    {"enter_typed_ahead_still_waits",
     "energyclass",
     false,
     {"0,5", "", ""},
     true,
     {"", "Insira um numero do valor entre 0 e 1: 0,5", "", "Classe energetica: A",
      "Prima Enter para fechar esta janela."}},
    {"menu_alone_waits_for_enter", "testmenu", false, {"1"}, false, menu_screen()},
    // Ctrl-Z has ended the input; the wait reads the console itself.
    {"ctrl_z_still_waits",
     "energyclass",
     false,
     {"^Z"},
     false,
     {"", "Insira um numero do valor entre 0 e 1: ^Z", "", "Erro! Entrada invalida.",
      "Prima Enter para fechar esta janela."}},
    // cmd writes a line feed before its prompt: the blank row shows that the
    // program ended its last line.
    {"from_cmd_no_wait",
     "energyclass",
     true,
     {"0,5"},
     false,
     {"", "Insira um numero do valor entre 0 e 1: 0,5", "", "Classe energetica: A", "",
      cmd_prompt}},
};

void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.program << " " << c.name;
}

std::string output_of(const std::string &command)
{
    std::string out;
    if (FILE *p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::set<std::string> windows()
{
    const std::vector<std::string> ids =
        lines_of(output_of("xdotool search --onlyvisible --name . 2>/dev/null"));
    return {ids.begin(), ids.end()};
}

// The processes whose command line holds name, by id.
std::set<pid_t> processes(const std::string &name)
{
    std::set<pid_t> ids;
    for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
        const std::string id = entry.path().filename();
        if (id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream file(entry.path() / "cmdline");
        const std::string cmdline{std::istreambuf_iterator<char>(file), {}};
        if (cmdline.find(name) != std::string::npos)
            ids.insert(std::stoi(id));
    }
    return ids;
}

struct Screen {
    bool running = false;
    std::vector<std::string> rows;
};

Screen screen_of(const std::string &exe)
{
    const std::vector<std::string> lines = lines_of(
        output_of("wine " + tested_build().dir + "/console_screen.exe " + exe + " 2>/dev/null"));
    Screen s;
    s.running = !lines.empty() && lines[0] != "0";
    if (!lines.empty())
        s.rows.assign(lines.begin() + 1, lines.end());
    return s;
}

bool shows(const Screen &s, const std::vector<std::string> &want)
{
    if (s.rows.size() != want.size())
        return false;
    for (std::size_t k = 0; k < want.size(); k++)
        if (want[k] == cmd_prompt ? s.rows[k].empty() || s.rows[k].back() != '>'
                                  : s.rows[k] != want[k])
            return false;
    return true;
}

// Waits until ready() holds, or patience runs out.
template <typename Ready> bool wait_for(Ready ready)
{
    for (const auto end = clock_type::now() + patience; clock_type::now() < end;) {
        if (ready())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

void type_into(const std::string &window, const std::string &line)
{
    const std::string keys = line == "^Z" ? "key ctrl+z" : "type --delay 20 -- '" + line + "'";
    std::system(
        ("xdotool windowfocus --sync " + window + " && xdotool " + keys + " && xdotool key Return")
            .c_str());
}

// Starts `wine start /wait [cmd /k] PROGRAM.exe`, its input and output on
// /dev/null: start makes a new console for what it starts.
pid_t start_in_window(const WindowCase &c)
{
    std::vector<std::string> args = {"wine", "start", "/wait"};
    if (c.from_cmd)
        args.insert(args.end(), {"cmd", "/k"});
    else
        args.push_back("/unix");
    args.push_back(std::filesystem::absolute(tested_build().dir) / (c.program + ".exe"));
    return start_aside(args);
}

// One run of a case; returns what went wrong, or nothing.
std::string run_in_window(const WindowCase &c)
{
    const std::string exe = c.program + ".exe";
    const std::set<pid_t> before = processes(exe);
    const std::set<std::string> old_windows = windows();
    const pid_t start = start_in_window(c);
    if (start < 0)
        return "cannot start wine";

    std::string window;
    std::string wrong;
    Screen last;
    if (!wait_for([&] {
            for (const std::string &w : windows())
                if (old_windows.count(w) == 0)
                    window = w;
            return !window.empty();
        }))
        wrong = "no window opened";
    // The program looks at its console before its first text shows, and
    // console_screen is counted there while it is attached: it attaches only
    // once the program has surely started.
    std::this_thread::sleep_for(1s);
    if (wrong.empty() && !wait_for([&] {
            last = screen_of(exe);
            return last.running && last.rows.size() > 1;
        }))
        wrong = "no prompt";
    if (wrong.empty()) {
        const std::set<pid_t> started = processes(exe);
        for (pid_t id : started)
            if (c.held && before.count(id) == 0)
                kill(id, SIGSTOP);
        for (const std::string &line : c.typed)
            type_into(window, line);
        if (c.held) {
            std::this_thread::sleep_for(1s); // for the keys to reach the console
            for (pid_t id : started)
                if (before.count(id) == 0)
                    kill(id, SIGCONT);
        }
        const std::string shown_by = c.from_cmd ? "cmd.exe" : exe;
        if (!wait_for([&] {
                last = screen_of(shown_by);
                return shows(last, c.screen);
            }))
            wrong = "the window shows " + testing::PrintToString(last.rows);
    }
    if (wrong.empty() && !c.from_cmd) {
        std::this_thread::sleep_for(1s);
        if (!screen_of(exe).running)
            wrong = "the program did not wait for Enter";
        type_into(window, "");
    } else if (wrong.empty()) {
        if (screen_of(exe).running)
            wrong = "the program did not end";
        type_into(window, "exit");
    }
    int status = -1;
    if (wrong.empty() && !wait_for([&] { return waitpid(start, &status, WNOHANG) == start; }))
        wrong = "the window did not close";
    if (status == -1) {
        for (pid_t id : processes(exe))
            if (before.count(id) == 0)
                kill(id, SIGKILL);
        kill(start, SIGKILL);
        waitpid(start, &status, 0);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        wrong = "status " + std::to_string(status);
    }
    return wrong;
}

class Window : public testing::TestWithParam<WindowCase> {};

// A second run may follow a first that failed: Wine under load now and then
// loses a keystroke or starts a program late.
TEST_P(Window, Dialog)
{
    if (!tested_build().windows || std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs DIALOG_WINE_DIR and an X server in DISPLAY";
    std::string wrong = run_in_window(GetParam());
    if (!wrong.empty())
        wrong = run_in_window(GetParam());
    EXPECT_EQ(wrong, "");
}

INSTANTIATE_TEST_SUITE_P(All, Window, testing::ValuesIn(cases), by_case_name());

} // namespace

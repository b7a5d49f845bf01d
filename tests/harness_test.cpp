// The harness itself, where a fault of its own would reach beyond the tests:
// a program that cannot start fails its test, and nothing is signalled or
// waited for. Its pid is then -1, and kill(-1, ...) reaches every process
// that the tests may signal. CTest runs this in a PID namespace of its own
// where the system allows one, so that such a fault ends only the test's
// own processes.
#include "harness.h"
#include "process.h"
#include "wiring.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;

// The tested build is a folder with no programs in it (DIALOG_QEMU_DIR).
Outcome outcome;

void past_its_limit()
{
    Child c = start(tested_build(), "powercalc", 1s);
    finish(tested_build(), c, outcome, false);
}

TEST(Harness, ProgramThatCannotStartFailsAndNothingIsSignalled)
{
    ASSERT_NE(tested_build().dir, PROGRAM_DIR) << "needs DIALOG_QEMU_DIR set to a missing folder";
    // A process beside the tests, which a stray signal would end.
    const pid_t sentinel = start_aside({"sleep", "600"});
    ASSERT_GT(sentinel, 0);

    EXPECT_NONFATAL_FAILURE(outcome = run_program("powercalc", "2 10\n"), "cannot start");
    EXPECT_FALSE(outcome.finished);
    EXPECT_NONFATAL_FAILURE(outcome = converse("powercalc", {"x", "2\n"}, Wire::terminal),
                            "cannot start");
    EXPECT_FALSE(outcome.finished);
    EXPECT_NONFATAL_FAILURE(
        outcome = run_wired("powercalc", "2 10\n", {.pause = 50ms, .interrupted = true}),
        "cannot start");
    EXPECT_FALSE(outcome.finished);
    EXPECT_NONFATAL_FAILURE(past_its_limit(), "cannot start");
    EXPECT_FALSE(outcome.finished);

    int status = 0;
    EXPECT_EQ(waitpid(sentinel, &status, WNOHANG), 0) << "the sentinel ended, status " << status;
    kill(sentinel, SIGKILL);
    waitpid(sentinel, &status, 0);
}

} // namespace

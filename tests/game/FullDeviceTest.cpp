// Every file a run is asked to write, written to a full device (/dev/full
// takes the open and refuses the bytes, at the write or at the flush of the
// close): the run says which file it could not write and ends with exit code
// 2, never 0 as if the file were there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProcessHelpers.h"

namespace {

class FullDeviceTest : public ProcessTest {
protected:
    // yomise ARGS in the test's folder, stdout to `out`, stderr to err.txt; the exit code.
    int Run(const std::string& args, const std::string& out = "out.txt") const {
        return ExitCode("cd " + Quoted(dir) + " && " + Quoted(Env("YOMISE_BIN") + "/yomise") + " " + args +
                        " > " + out + " 2> err.txt");
    }
};

}  // namespace

TEST_F(FullDeviceTest, AFileThatCannotBeWrittenFailsTheRunNamingIt) {
    const std::string game = "--headless --host none --data-dir data ";
    const struct {
        const char* name;
        std::string script;  // written to script.txt when not empty
        std::string args;
        std::string message;
        const char* out;
    } cases[] = {
        {"--dump-state", "", game + "--frames 3 --dump-state /dev/full", "dump-state: cannot write /dev/full",
         "out.txt"},
        {"dump", "wait 2\ndump /dev/full\nwait 50\n", game + "--script script.txt",
         "script:2: cannot write /dev/full", "out.txt"},
        {"screenshot", "wait 2\nscreenshot /dev/full\nwait 50\n", game + "--script script.txt",
         "script:2: cannot save screenshot /dev/full", "out.txt"},
        {"frame stats, at the close", "", game + "--frames 3 --frame-stats /dev/full",
         "frame-stats: cannot write /dev/full: No space left on device", "out.txt"},
        {"frame stats, at a row", "", game + "--frames 600 --frame-stats /dev/full",
         "frame-stats: cannot write /dev/full: No space left on device", "out.txt"},
        {"log file", "", game + "--frames 3 --log-file /dev/full",
         "log: cannot write /dev/full: No space left on device", "out.txt"},
        {"log file that cannot be opened", "", game + "--frames 3 --log-file no/such/folder/yomise.log",
         "log: cannot open no/such/folder/yomise.log", "out.txt"},
        {"save ledger", "wait 2\nbackground\nforeground\nwait 2\n",
         game + "--script script.txt --save-ledger /dev/full", "SaveLedger: cannot write /dev/full",
         "out.txt"},
        {"the monkey's summary on stdout", "", game + "--monkey 1 --events 5",
         "cannot write the standard output", "/dev/full"},
        {"simulation report", "", "--simulate idle --days 1 --report report",
         "simulate: cannot write report/simulation.csv", "out.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir + "/data");
        std::filesystem::remove_all(dir + "/report");
        std::filesystem::create_directories(dir + "/report");
        std::filesystem::create_symlink("/dev/full", dir + "/report/simulation.csv");
        if (!c.script.empty())
            std::ofstream(dir + "/script.txt") << c.script;
        EXPECT_EQ(Run(c.args, c.out), 2);
        const std::string err = ReadFile(dir + "/err.txt");
        EXPECT_NE(err.find(c.message), std::string::npos)
            << err.substr(err.size() > 2000 ? err.size() - 2000 : 0);
    }
}

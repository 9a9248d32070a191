// The log function: tags, line shaping, the log file and concurrent callers.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "ServicesTestDir.h"
#include "eng/Log.h"

namespace {

// The listener captures this, so an instance must stay where it is for as long as it is
// registered. The destructor body runs before the members are destroyed, so the listener is gone
// before lines is.
struct Captured {
    std::vector<std::pair<std::string, std::string>> lines;
    Captured() {
        eng::setLogQuiet(true);
        eng::setLogListener(
            [this](const std::string& tag, const std::string& msg) { lines.emplace_back(tag, msg); });
    }
    ~Captured() {
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
    }
};

}  // namespace

TEST(Log, TagsFormattingAndLineShape) {
    Captured c;
    eng::log("value %d", 42);
    eng::logTag("main", "%s\n", "trailing newline");
    // With its angle brackets the message is 3002 characters long; the closing bracket shows that
    // the end was not cut off.
    std::string longText(3000, 'x');
    eng::logTag("t", "<%s>", longText.c_str());
    ASSERT_EQ(c.lines.size(), 3u);
    EXPECT_EQ(c.lines[0], std::make_pair(std::string("eng"), std::string("value 42")));
    EXPECT_EQ(c.lines[1], std::make_pair(std::string("main"), std::string("trailing newline")));
    EXPECT_EQ(c.lines[2].second, "<" + longText + ">");
}

TEST(Log, FileGetsWholeLinesFromManyThreads) {
    ServicesTestDir dir;
    std::string file = dir / "log.txt";
    eng::setLogQuiet(true);
    eng::setLogFile(file);
    const int kThreads = 4, kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run; kLines is a
        // constant and needs no capture.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                eng::logTag("main", "thread %d line %d %s", t, i, "payload-payload-payload");
            }
        });
    }
    // Join before the log file is switched away, or late lines would miss it; destroying a thread
    // still joinable would also end the process.
    for (auto& th : threads) {
        th.join();
    }
    eng::setLogFile("");
    eng::setLogQuiet(false);

    std::istringstream in(ServicesTestDir::read(file));
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        int t = -1, i = -1;
        char payload[64] = {};
        // Two lines run together would put the next "[main]" onto the payload and fail the
        // comparison below. The width 63 leaves room for the terminator in payload.
        ASSERT_EQ(std::sscanf(line.c_str(), "[main] thread %d line %d %63s", &t, &i, payload), 3) << line;
        EXPECT_STREQ(payload, "payload-payload-payload");
        ++count;
    }
    // 4 threads of 500 lines make 2000; a lost or doubled line changes the count.
    EXPECT_EQ(count, kThreads * kLines);
}

// A trace reaches the file and the listener as a warning does, the same
// line; stderr gets it only while the log is verbose, the warning always.
TEST(Log, TracesReachStderrOnlyWhenVerbose) {
    ServicesTestDir dir;
    const std::string file = dir / "log.txt";
    std::vector<std::string> heard;
    eng::setLogListener(
        [&](const std::string& tag, const std::string& msg) { heard.push_back(tag + " " + msg); });
    eng::setLogFile(file);
    std::string quiet, verbose;
    // GetCapturedStderr ends a capture, so each verbosity setting needs its own. This first one
    // relies on the log not being verbose on entry.
    testing::internal::CaptureStderr();
    eng::trace("routine %d", 1);
    eng::traceTag("host", "routine %d", 2);
    eng::log("warning %d", 3);
    quiet = testing::internal::GetCapturedStderr();
    eng::setLogVerbose(true);
    testing::internal::CaptureStderr();
    eng::traceTag("host", "routine %d", 4);
    verbose = testing::internal::GetCapturedStderr();
    eng::setLogVerbose(false);
    eng::setLogFile("");
    eng::setLogListener(nullptr);
    EXPECT_EQ(quiet, "[eng] warning 3\n");
    EXPECT_EQ(verbose, "[host] routine 4\n");
    // The file holds all four lines in call order, each as "[tag] message" with a newline,
    // whatever the verbosity was. The listener gets tag and message apart, and the lambda above
    // joins them with a space.
    EXPECT_EQ(ServicesTestDir::read(file),
              "[eng] routine 1\n[host] routine 2\n[eng] warning 3\n[host] routine 4\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"eng routine 1", "host routine 2", "eng warning 3",
                                               "host routine 4"}));
}

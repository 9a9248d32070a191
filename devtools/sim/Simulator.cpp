// Simulator: the sessions, the time away and the report files.
#include "sim/Simulator.h"

#include <cstdio>
#include <fstream>

#include "eng/Application.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/NumberText.h"
#include "sim/SimChart.h"
#include "sim/SimReport.h"
#include "sim/SimStyle.h"
#include "state/GameManager.h"

// Runs the configured days in simulated time, alternating sessions with jumps of the clock. Each
// Step records the state and then either lets the player act or ends the session and moves on to
// the next one, until the last day is over and it returns false. Finish comes after that and
// writes the report. The style pointer must not be null and has to outlive this object, as the
// player keeps a reference to it.
Simulator::Simulator(const Config& c)
    : config(c),
      player(*c.style),
      progress(c.style->name, static_cast<long>(c.days) * SimStyle::kDaySeconds) {
    // Nobody watches: the frames update the game and draw nothing.
    eng::Director::getInstance()->setDrawing(false);
}

bool Simulator::Step() {
    const int64_t now = GameManager::GetRealTime();
    if (!isStarted)
        Start(now);
    // Looking before the touch keeps the two apart: money that fell in the frame is booked as
    // lost, money that falls in the look after Act as spent.
    recorder.Observe(now, false);
    // Comes after Observe, so that arrivals and taps just seen still count in the hour being
    // closed.
    recorder.CloseHours(now);
    progress.Update(static_cast<long>(now - startTime));
    if (inSession && !IsSessionOver(now)) {
        // The seconds left can be zero or negative while a finger that is still down holds the
        // session open.
        player.Act(static_cast<int>(sessionEnd - now));
        recorder.Observe(now, true);
        return true;
    }
    if (inSession)
        EndSession();
    return ComeBack(now);
}

// The first session starts with the launch.
void Simulator::Start(int64_t now) {
    isStarted = true;
    startTime = now;
    endTime = now + int64_t{config.days} * SimStyle::kDaySeconds;
    recorder.Start(now);
    wallStart = std::chrono::steady_clock::now();
    inSession = true;
    sessionEnd = now + config.style->sessionSeconds;
    player.BeginSession();
}

// A touch under way is always finished first, even past the session's end.
bool Simulator::IsSessionOver(int64_t now) const {
    if (!player.CanLeave())
        return false;
    return now >= sessionEnd || (config.style->leavesWhenDone && player.IsDone());
}

void Simulator::EndSession() {
    // The game is told before ComeBack moves the clock, so the jump falls in its time in the
    // background.
    eng::Application::getInstance()->applicationDidEnterBackground();
    inSession = false;
    // With three sessions a day the index runs 0, 1, 2; the third end makes it 3, which becomes
    // session 0 of the next day.
    if (++session == config.style->sessions) {
        session = 0;
        ++day;
    }
}

// Away until the next session, or to the end of the last day.
bool Simulator::ComeBack(int64_t now) {
    // EndSession has already moved session and day on, so this is the coming session's start.
    const int64_t next = SessionStart();
    // Capped at the end of the run, so the clock is not moved past the last day.
    const int64_t until = next < endTime ? next : endTime;
    if (until > now)
        GameManager::AdvanceRealTime(until - now);
    // Closes the hours spent away before the game returns to the foreground. They all show the
    // same state, and the first row takes the arrivals and taps still uncounted: after 300 seconds
    // of idle play, hours 1 to 24 are all closed here.
    recorder.CloseHours(until);
    if (next >= endTime)
        return EndRun();
    // What a day of play has sounded like is of no use to the report.
    eng::AudioEngine::getInstance()->clearHistory();
    eng::Application::getInstance()->applicationWillEnterForeground();
    inSession = true;
    sessionEnd = next + config.style->sessionSeconds;
    player.BeginSession();
    return true;
}

// The game stays in the background: the player has not come back.
bool Simulator::EndRun() {
    isFinished = true;
    wallEnd = std::chrono::steady_clock::now();
    progress.Finish();
    return false;
}

// For casual play, day 1 and session 2 give 86400 + 43200 = 129600 seconds after the start.
int64_t Simulator::SessionStart() const {
    return startTime + int64_t{day} * SimStyle::kDaySeconds + config.style->sessionStarts[session];
}

// Ten days in 20 seconds of wall time are 864000 / 20 = 43200.
double Simulator::GetSpeed() const {
    const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
    return wall > 0.0 ? (endTime - startTime) / wall : 0.0;
}

std::string Simulator::Summary() const {
    char head[256];
    std::snprintf(head, sizeof head, "%s, %d day%s, seed %u\n\n", config.style->name, config.days,
                  config.days == 1 ? "" : "s", config.seed);
    const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
    const std::string speed =
        eng::formatC("\nspeed: %s %.0f simulated seconds per wall second (%d day%s in %.1f s)\n",
                     config.style->name, GetSpeed(), config.days, config.days == 1 ? "" : "s", wall);
    return head + simreport::DayTable(recorder.GetRows()) + "\n" +
           simreport::MilestoneTable(recorder.GetMilestones()) + speed;
}

bool Simulator::Finish() {
    if (!isFinished) {
        std::fprintf(stderr, "simulate: the game ended before the last day; no report\n");
        return false;
    }
    const std::string summary = Summary();
    std::fputs(summary.c_str(), stdout);
    std::fflush(stdout);
    // The table is already on stdout if a file fails. A failed CSV skips report.txt and the chart,
    // which is drawn from the CSV.
    if (!WriteFile("simulation.csv", simreport::Csv(recorder.GetRows())) || !WriteFile("report.txt", summary))
        return false;
    DrawChart();
    return true;
}

bool Simulator::WriteFile(const std::string& name, const std::string& text) const {
    const std::string path = config.reportDir + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, because buffered text may only fail to reach the disk at this point.
    out.close();
    if (out)
        return true;
    std::fprintf(stderr, "simulate: cannot write %s\n", eng::clipForMessage(path).c_str());
    return false;
}

// A missing chart leaves the rest of the report whole: it is said, not fatal.
void Simulator::DrawChart() const {
    if (config.chartScript.empty())
        return;
    std::string error;
    const std::string csv = config.reportDir + "/simulation.csv";
    const std::string png = config.reportDir + "/chart.png";
    const std::string title = std::string(config.style->name) + ", " + std::to_string(config.days) + " days";
    if (!simchart::Draw(config.chartScript, csv, png, title, error))
        std::fprintf(stderr, "simulate: no chart: %s\n", error.c_str());
}

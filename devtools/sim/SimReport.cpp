// simreport: the CSV columns and the terminal tables.
#include "sim/SimReport.h"

#include <algorithm>
#include <cstdarg>

#include "eng/NumberText.h"

namespace {

// Turns the recorder's hourly rows into strings and leaves the writing to the caller. Csv gives
// every row a line, while DayTable steps through the rows 24 at a time and joins the state in a
// day's last row with counts summed over the day. The column titles are fixed texts, so a change
// to the fields or their order has to be made in both places.
const int kHoursPerDay = 24;

// The attribute lets the compiler check the arguments against the format text.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = eng::formatCv(fmt, args);
    va_end(args);
    return text;
}

std::string Levels(const int* levels, int n, const char* separator) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? separator : "") + std::to_string(levels[i]);
    return text;
}

// Hours count from 1, so hour 24 is (24 - 1) / 24 + 1 = day 1 and hour 25 is day 2.
std::string CsvLine(const SimRow& r) {
    return Format("%d,%d,%d,%d,%lld,%lld,%lld,", r.hour, (r.hour - 1) / kHoursPerDay + 1, r.money, r.inFlight,
                  r.earned, r.spent, r.lost) +
           Levels(r.stalls, GameManager::kShopCount, ",") + "," +
           Levels(r.events, GameManager::kEventCount, ",") +
           Format(",%d,%d,%d,%d,%d,%d,%d\n", r.entries, r.letters, r.dayChanges, r.eventStarts, r.arrivals,
                  r.taps, r.visitors);
}

// The day's visitors: its arrivals and taps, and the most arrivals in one hour.
struct DayCounts {
    int arrivals = 0;
    int taps = 0;
    int busiestHour = 0;
};

DayCounts CountDay(const std::vector<SimRow>& rows, size_t end) {
    DayCounts day;
    // An end of 48 sums rows 24 to 47. With fewer than 24 rows before end it starts at 0; a plain
    // subtraction would wrap round, as size_t has no sign.
    for (size_t i = end - std::min<size_t>(end, kHoursPerDay); i < end; ++i) {
        day.arrivals += rows[i].arrivals;
        day.taps += rows[i].taps;
        day.busiestHour = std::max(day.busiestHour, rows[i].arrivals);
    }
    return day;
}

// Here end is one past the day's last row and must be at least 1. The money shown is the wallet
// with the coins in flight.
std::string DayLine(const std::vector<SimRow>& rows, size_t end) {
    const SimRow& r = rows[end - 1];
    const DayCounts day = CountDay(rows, end);
    return Format("%4d %8d  %-9s  %-9s  %4d  %7d  %8d  %8d  %6d  %8d\n", (r.hour - 1) / kHoursPerDay + 1,
                  r.money + r.inFlight, Levels(r.stalls, GameManager::kShopCount, " ").c_str(),
                  Levels(r.events, GameManager::kEventCount, " ").c_str(), r.entries, r.letters, r.dayChanges,
                  day.arrivals, day.taps, day.busiestHour);
}

std::string When(int seconds) {
    if (seconds < 0)
        return "not reached";
    // 90000 seconds give 90000 / 86400 + 1 = day 2, and hour 25.0 of the whole run.
    return Format("day %d (hour %.1f)", seconds / (kHoursPerDay * 3600) + 1, seconds / 3600.0);
}

}  // namespace

namespace simreport {

std::string Csv(const std::vector<SimRow>& rows) {
    std::string csv =
        "hour,day,money,in_flight,earned,spent,lost,stall1,stall2,stall3,stall4,stall5,"
        "event1,event2,event3,event4,event5,entries,letters,day_changes,event_starts,arrivals,taps,"
        "visitors\n";
    for (const SimRow& row : rows) csv += CsvLine(row);
    return csv;
}

std::string DayTable(const std::vector<SimRow>& rows) {
    std::string table =
        " day    money  stalls     events     book  letters  festival  arrivals    taps  max/hour\n";
    // Only full days get a line: 30 rows give one for the first 24 and none for the other 6.
    for (size_t end = kHoursPerDay; end <= rows.size(); end += kHoursPerDay) table += DayLine(rows, end);
    return table;
}

std::string MilestoneTable(const SimMilestones& m) {
    std::string table = Format("%-22s %s\n", "every stall open", When(m.allStallsOpen).c_str());
    for (int s = 0; s < GameManager::kShopCount; ++s)
        table += Format("stall %d at level 5     %s\n", s + 1, When(m.stallTop[s]).c_str());
    table += Format("%-22s %s\n", "book complete", When(m.bookComplete).c_str());
    table += Format("%-22s %s\n", "ending reached", When(m.ending).c_str());
    return table;
}

}  // namespace simreport

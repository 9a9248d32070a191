// The simulation's report as text: every hour as a CSV row, and a table of
// the days with the milestones for the terminal.
#pragma once
#include <string>
#include <vector>

#include "sim/SimRecorder.h"

namespace simreport {

// A header line, then one line per row.
std::string Csv(const std::vector<SimRow>& rows);
// One line per simulated day: the state at its end and its visitors.
std::string DayTable(const std::vector<SimRow>& rows);
// When every stall opened, each reached the top level, the book filled up
// and the ending came, or that it did not within the run.
std::string MilestoneTable(const SimMilestones& milestones);

}  // namespace simreport

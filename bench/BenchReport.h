// The figures of bench_game: printed as a table with their targets and
// written as one JSON object of numbers.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "eng/NumberText.h"

namespace bench {

struct Figure {
    std::string key;
    double value;
    const char* target;  // as the table prints it
};

class Report {
public:
    void add(const std::string& key, double value, const char* target) {
        figures_.push_back({key, value, target});
    }

    void print() const {
        std::printf("%-32s %12s   %s\n", "figure", "value", "target");
        for (const Figure& f : figures_)
            eng::printC(stdout, "%-32s %12.3f   %s\n", f.key.c_str(), f.value, f.target);
    }

    // Every figure could be taken.
    bool complete() const {
        for (const Figure& f : figures_) {
            if (!std::isfinite(f.value)) {
                return false;
            }
        }
        return !figures_.empty();
    }

    bool writeJson(const std::string& path) const {
        FILE* out = std::fopen(path.c_str(), "w");
        if (!out) {
            return false;
        }
        std::fputs("{\n", out);
        for (size_t i = 0; i < figures_.size(); ++i) {
            // JSON has no NaN: a figure that could not be taken is null.
            double v = figures_[i].value;
            std::string number = std::isfinite(v) ? eng::formatFixed(v, 6) : "null";
            std::fprintf(out, "  \"%s\": %s%s\n", figures_[i].key.c_str(), number.c_str(),
                         i + 1 < figures_.size() ? "," : "");
        }
        std::fputs("}\n", out);
        return std::fclose(out) == 0;
    }

private:
    std::vector<Figure> figures_;
};

}  // namespace bench

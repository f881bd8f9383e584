#pragma once

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace fenmoor::test {

// The name a parameterised case is listed under, made from the words that describe it: letters
// and digits kept, every run of anything else one "_" ("31 April, day-first" is
// "31_April_day_first").
inline std::string caseName(std::string_view words) {
    std::string name;
    for (const char c : words) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Lists each case of a suite under its parameter's `what`, the words that describe the case.
struct NamedByWhat {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.what);
    }
};

} // namespace fenmoor::test

#pragma once
// A name generator for parameterised tests whose cases print themselves (a PrintTo
// next to the case type): the printed text, with every character that a test name
// cannot hold replaced by '_'.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test_support {

struct PrintedParamName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        std::string name = ::testing::PrintToString(info.param);
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    }
};

}  // namespace test_support

#pragma once
#include <cctype>
#include <gtest/gtest.h>
#include <string>

// Names a table test after its case's `what`, in the letters, digits and underscores gtest allows.
struct NameByWhat {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

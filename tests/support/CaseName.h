#pragma once
// Test names for a table of cases: each row's own name, so that a test keeps its name from
// build to build and a failure says which row it was. Characters a test name cannot hold
// become underscores, and
// an empty text is "Empty".

#include <cctype>
#include <string>

#include <gtest/gtest.h>

inline std::string TestNameOf(std::string text)
{
    if (text.empty())
        return "Empty";
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

// For rows that carry a `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return TestNameOf(row.param.name);
    }
};

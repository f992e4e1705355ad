#pragma once

// Helpers for every table of test cases and every test of an error, in the model's and the
// command-line program's tests.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Table rows (structs with a `name`) print as their name in test output and in test names.
// GoogleTest finds PrintTo by argument-dependent lookup, in the namespace that declares the
// row's struct: hence one for rows declared in the global namespace and one for rows declared
// in the test file's anonymous namespace (which this header's anonymous namespace is). A row
// declared in a named namespace prints as bytes, which the CaseNamesAreNames test rejects.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

namespace {

template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

} // namespace

// The name of a parameterised test: its row's name.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

namespace test_support {

// The whole message of an error: Message() where the error has one, else what().
template <typename Error> std::string MessageOf(const Error& error)
{
    if constexpr (requires { error.Message(); })
        return error.Message();
    else
        return error.what();
}

} // namespace test_support

// Expects `statement` to throw a `Kind` whose whole message equals `message`. Fails when it
// throws nothing; any other exception fails the test as it leaves it.
#define EXPECT_THROW_MSG(statement, Kind, message)                                                 \
    do {                                                                                           \
        bool thrown_ = false;                                                                      \
        try {                                                                                      \
            statement;                                                                             \
        } catch (const Kind& error_) {                                                             \
            thrown_ = true;                                                                        \
            EXPECT_EQ(::test_support::MessageOf(error_), (message));                               \
        }                                                                                          \
        if (!thrown_)                                                                              \
            ADD_FAILURE() << "no " #Kind " from: " #statement;                                     \
    } while (false)

// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <optional>
#include <string>

// Sets the three locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char *kNames[] = {"LC_ALL", "LC_TIME", "LANG"};

    // A derived fixture that overrides this must still call it: with nothing saved, TearDown would
    // unset all three variables.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            const char *value = std::getenv(kNames[i]);
            // Copied into a string because the pointer from getenv may not survive a later change
            // to the environment.
            m_saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i)
            set(kNames[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
    }
    // A null value removes the variable, while an empty string is passed on as a value.
    static void set(const char *name, const char *value)
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

private:
    std::optional<std::string> m_saved[3];
};

// SPDX-License-Identifier: MIT
#pragma once
// A value or the text of the error that prevented it, for failures the caller decides about
// (a settings file that cannot be opened, a colour that is not a number).
#include <string>
#include <utility>
#include <variant>

namespace wendimore {

struct Failure {
    std::string message;
};

template <class T> class Expected {
public:
    Expected(T value) : m_state(std::in_place_index<0>, std::move(value)) { }
    Expected(Failure failure) : m_state(std::in_place_index<1>, std::move(failure.message)) { }

    bool hasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    const T &value() const & { return std::get<0>(m_state); }
    T &value() & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    const std::string &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, std::string> m_state;
};

} // namespace wendimore

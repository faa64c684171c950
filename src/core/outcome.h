#pragma once
// A result, or the reason there is none: what the core hands back wherever a caller has to know
// why it got nothing. A window presents the reason through one function of gui/ (showReason);
// the command-line tool prints it to its error stream. Single-value lookups keep their own
// contract instead (every failure reads as 0 or empty text).
#include "core/database.h"

#include <optional>
#include <string>
#include <utility>

namespace yav {

enum class ReasonKind {
    Refused,       // the input is wrong or incomplete; the user can correct it
    NoAnswer,      // the input is fine, but the data holds no answer for it
    MissingFile,   // a database file cannot be opened
    MissingSchema, // a database file lacks a table or a column that is read
    Damaged,       // a database file is malformed
    Failed,        // any other failure of the data or of the database layer
};

struct Reason {
    ReasonKind kind = ReasonKind::Refused;
    std::string message; // Chinese, for the user: what is wrong or what could not be done
    std::string detail;  // for a database failure: the file and the engine's words; else empty

    bool isDatabase() const { return kind != ReasonKind::Refused && kind != ReasonKind::NoAnswer; }
    // The message, and the detail after it when there is one.
    std::string text(std::string_view joiner = "：") const
    {
        return detail.empty() ? message : message + std::string(joiner) + detail;
    }
};

inline Reason refused(std::string message) { return {ReasonKind::Refused, std::move(message), {}}; }
inline Reason noAnswer(std::string message) { return {ReasonKind::NoAnswer, std::move(message), {}}; }

// The reason of a database failure; `message` says what could not be done (a default that names
// the file when empty).
Reason reasonOf(const db::Error& error, std::string message = {});

template <typename T>
class [[nodiscard]] Outcome {
public:
    Outcome(T value)
        : m_value(std::move(value))
    {
    }
    Outcome(Reason reason)
        : m_reason(std::move(reason))
    {
    }
    // A reason, with what was made before it (a report cut short).
    Outcome(Reason reason, T partial)
        : m_value(std::move(partial))
        , m_reason(std::move(reason))
    {
    }

    bool ok() const { return !m_reason; }
    explicit operator bool() const { return ok(); }

    // The result; only when ok().
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T value() && { return std::move(*m_value); } // by value: safe on a temporary outcome
    const T& operator*() const& { return *m_value; }
    T& operator*() & { return *m_value; }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }

    // Why there is no result; only when !ok().
    const Reason& reason() const { return *m_reason; }
    // What was made before the reason stopped it, or null.
    const T* partial() const { return m_reason && m_value ? &*m_value : nullptr; }

private:
    std::optional<T> m_value;
    std::optional<Reason> m_reason;
};

namespace detail {
template <typename T>
struct OutcomeOf {
    using type = Outcome<T>;
};
template <typename T>
struct OutcomeOf<Outcome<T>> {
    using type = Outcome<T>;
};
} // namespace detail

// Runs `make` (which returns a value or an Outcome) and turns a database failure into its reason
// (with `message`, see reasonOf).
template <typename F>
auto catchDatabase(F&& make, std::string message = {}) -> typename detail::OutcomeOf<decltype(make())>::type
{
    try {
        return make();
    } catch (const db::Error& e) {
        return reasonOf(e, std::move(message));
    }
}

} // namespace yav

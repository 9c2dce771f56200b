#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

/// The outcome of a file operation: a value, or an error text that names the file and the reason
/// ("cannot write /home/x/.local/share/lumiro/preferences.json: No space left on device"), with the
/// system's error code when there is one.
template <class T = void>
class [[nodiscard]] IoResult {
public:
    IoResult(T v) : value(std::move(v)) {}  ///< Implicit, so that a function can return its value.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved into the result.
    static IoResult Failure(std::string error, std::error_code code = {}) {
        IoResult r;
        r.error = std::move(error);
        r.code = code;
        return r;
    }

    [[nodiscard]] bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }

    /// The value; throws std::logic_error on a failure (check Ok() first).
    [[nodiscard]] T& Value() & { return Checked(); }
    [[nodiscard]] const T& Value() const& { return const_cast<IoResult*>(this)->Checked(); }
    [[nodiscard]] T&& Value() && { return std::move(Checked()); }
    T* operator->() { return &Checked(); }
    const T* operator->() const { return &const_cast<IoResult*>(this)->Checked(); }
    T& operator*() & { return Checked(); }
    const T& operator*() const& { return const_cast<IoResult*>(this)->Checked(); }
    [[nodiscard]] T ValueOr(T fallback) const& { return value ? *value : std::move(fallback); }

    /// Empty on success.
    [[nodiscard]] const std::string& Error() const { return error; }
    [[nodiscard]] std::error_code Code() const { return code; }

private:
    IoResult() = default;
    T& Checked() {
        if (!value) throw std::logic_error("read the value of a failed file operation: " + error);
        return *value;
    }
    std::optional<T> value;
    std::string error;
    std::error_code code;
};

/// Success without a value, or an error text.
template <>
class [[nodiscard]] IoResult<void> {
public:
    IoResult() = default;
    static IoResult Success() { return {}; }
    static IoResult Failure(std::string error, std::error_code code = {}) {
        IoResult r;
        r.failed = true;
        r.error = std::move(error);
        r.code = code;
        return r;
    }
    /// Takes over the failure of another result.
    template <class U>
    static IoResult FailureOf(const IoResult<U>& other) {
        return Failure(other.Error(), other.Code());
    }

    [[nodiscard]] bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const std::string& Error() const { return error; }
    [[nodiscard]] std::error_code Code() const { return code; }

private:
    bool failed = false;
    std::string error;
    std::error_code code;
};

}  // namespace engine

#pragma once
// How every room reports a failure: a Result holds
// either the value of an operation or a message for the user that says what
// went wrong. Result<void> is the same for an operation without a value.
//
//   Result<DiagramBitmap> decoded = DecodePng(data);
//   if (!decoded) Report(decoded.Error());
//   else Show(decoded.Value());

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

template <typename T>
class [[nodiscard]] Result {
 public:
  static Result Success(T value) {
    Result result;
    result.value_.emplace(std::move(value));
    return result;
  }
  // `error` must say what went wrong.
  static Result Failure(std::string error) {
    assert(!error.empty() && "a failure carries a message");
    Result result;
    result.error_ = std::move(error);
    return result;
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // Only when Ok().
  const T& Value() const& {
    assert(Ok() && "the value of a successful result only");
    return *value_;
  }
  T& Value() & {
    assert(Ok() && "the value of a successful result only");
    return *value_;
  }
  T&& Value() && {
    assert(Ok() && "the value of a successful result only");
    return *std::move(value_);
  }

  // What went wrong; empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  static Result Success() { return Result(); }
  static Result Failure(std::string error) {
    assert(!error.empty() && "a failure carries a message");
    Result result;
    result.ok_ = false;
    result.error_ = std::move(error);
    return result;
  }

  bool Ok() const { return ok_; }
  explicit operator bool() const { return Ok(); }

  // What went wrong; empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  Result() = default;
  bool ok_ = true;
  std::string error_;
};

}  // namespace velmora

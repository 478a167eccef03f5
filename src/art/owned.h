#pragma once

#include <memory>

namespace stackspell::art {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* resource) const {
    release(resource);
  }
};

/// Owns a resource of a C library, which the function `release` gives back.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace stackspell::art

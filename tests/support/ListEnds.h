#pragma once
// The first or last element of a list that a reading filled. A reading that
// failed leaves the list empty: the test then ends there, failed, naming
// what it looked for (gtest reports the exception), rather than reading past
// the list's end.

#include <stdexcept>
#include <string>

namespace kestrin::test {

template <class List>
const typename List::value_type& FirstOf(const List& list, const char* what = "list") {
  if (list.isEmpty()) throw std::runtime_error(std::string("the ") + what + " is empty");
  return list.first();
}

template <class List>
const typename List::value_type& LastOf(const List& list, const char* what = "list") {
  if (list.isEmpty()) throw std::runtime_error(std::string("the ") + what + " is empty");
  return list.last();
}

}  // namespace kestrin::test

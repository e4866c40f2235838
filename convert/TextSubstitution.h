#pragma once
// Values put into a text whose words a translation may reorder.

#include <initializer_list>
#include <string>
#include <string_view>

// `text` with "%1" replaced by the first of `values`, "%2" by the second,
// and so on; every other character as it stands.
//   Substituted("line %1: %2", {"3", "too long"}) -> "line 3: too long"
std::string Substituted(std::string_view text, std::initializer_list<std::string_view> values);
// The same, appended to `out`: nothing is allocated while `out` has room.
void AppendSubstituted(std::string_view text, std::initializer_list<std::string_view> values,
                       std::string& out);

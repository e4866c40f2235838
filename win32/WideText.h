#pragma once
// The one crossing of text between the window's Win32 controls (UTF-16,
// through the W functions) and the core's amount texts (Windows-1252 bytes).

#include <string>
#include <string_view>

// Each byte becomes the character it stands for in Windows-1252.
//   WideFromAmountText("100\xA0\x80") -> L"100\u00A0\u20AC"
std::wstring WideFromAmountText(std::string_view text);

// Each character becomes its Windows-1252 byte, or '?' where the code page
// has none (a character beyond the Basic Multilingual Plane gives one '?').
// No look-alike stands in: a full-width digit is not a digit.
//   AmountTextFromWide(L"1\u00A05") -> "1\xA0" "5"
//   AmountTextFromWide(L"\uFF11")   -> "?"
std::string AmountTextFromWide(std::wstring_view text);

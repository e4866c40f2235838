#pragma once
// Sets the process-wide separators for one test and puts the previous ones
// back afterwards, so no test depends on another's leftovers.

#include "core/AmountText.h"

class SeparatorsGuard {
 public:
  SeparatorsGuard(char decimal, char thousands)
      : savedDecimal_(DecimalSeparator), savedThousands_(ThousandSeparator) {
    DecimalSeparator = decimal;
    ThousandSeparator = thousands;
  }
  ~SeparatorsGuard() {
    DecimalSeparator = savedDecimal_;
    ThousandSeparator = savedThousands_;
  }
  SeparatorsGuard(const SeparatorsGuard&) = delete;
  SeparatorsGuard& operator=(const SeparatorsGuard&) = delete;

 private:
  char savedDecimal_;
  char savedThousands_;
};

#include "core/Extended.h"

#include <cstring>

namespace {

// x87 control word: all six exceptions masked (bits 0-5), precision control
// 11 = 64-bit significand (bits 8-9), rounding control 00 = to nearest, ties
// to even (bits 10-11). Bit 6 is reserved and reads as one.
constexpr std::uint16_t MaskedNearestExtended = 0x037F;
// x87 status word: the six exception flags.
constexpr std::uint16_t ExceptionFlags = 0x003F;
constexpr std::uint16_t InvalidFlag = 0x0001;
constexpr std::uint16_t OverflowFlag = 0x0008;

std::uint16_t ReadControlWord() noexcept {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

void LoadControlWord(std::uint16_t word) noexcept { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

std::uint16_t ReadStatusWord() noexcept {
  std::uint16_t word;
  asm volatile("fnstsw %0" : "=am"(word) : : "memory");
  return word;
}

void ClearExceptionFlags() noexcept { asm volatile("fnclex" : : : "memory"); }

// The x87 has no instruction that sets exception flags, so a caller who had
// some raised before the scope gets them back through its environment image
// (28 bytes in 32-bit protected mode layout; the status word is at byte 4).
void RestoreExceptionFlags(std::uint16_t flags) noexcept {
  unsigned char environment[28];
  asm volatile("fnstenv %0" : "=m"(environment));
  std::uint16_t status;
  std::memcpy(&status, environment + 4, sizeof status);
  status = static_cast<std::uint16_t>((status & ~ExceptionFlags) | flags);
  std::memcpy(environment + 4, &status, sizeof status);
  asm volatile("fldenv %0" : : "m"(environment));
}

}  // namespace

ExtendedBits ExtendedBits::Of(long double value) noexcept {
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
              sizeof bits.signAndExponent);
  return bits;
}

// Clearing flags and loading a different control word each cost tens of
// nanoseconds, while reading both words costs a few: the scope reads first
// and changes only what differs, which in the program (glibc's default
// control word, flags clear) is nothing on entry and, on leaving, only the
// flags its own operations raised.
ExtendedArithmeticScope::ExtendedArithmeticScope() noexcept
    : callerControlWord_(ReadControlWord()),
      callerStatusFlags_(static_cast<std::uint16_t>(ReadStatusWord() & ExceptionFlags)) {
  if (callerStatusFlags_ != 0) {
    ClearExceptionFlags();
  }
  if (callerControlWord_ != MaskedNearestExtended) {
    LoadControlWord(MaskedNearestExtended);
  }
}

ExtendedArithmeticScope::~ExtendedArithmeticScope() {
  // Flags go first: with the caller's control word back, a flag raised here
  // under an unmasked exception would become a pending trap.
  if ((ReadStatusWord() & ExceptionFlags) != 0) {
    ClearExceptionFlags();
  }
  if (callerControlWord_ != MaskedNearestExtended) {
    LoadControlWord(callerControlWord_);
  }
  if (callerStatusFlags_ != 0) {
    RestoreExceptionFlags(callerStatusFlags_);
  }
}

bool ExtendedArithmeticScope::OverflowOrInvalidRaised() const noexcept {
  return (ReadStatusWord() & (InvalidFlag | OverflowFlag)) != 0;
}

/*
 * Matches the command exactly, so a minimising command other than SW_SHOWMINNOACTIVE also gives
 * Normal.
 */
#include "win32/StartRequest.h"

#include <windows.h>

StartState StartStateFor(int showCommand) {
  switch (showCommand) {
    case SW_SHOWMAXIMIZED:
      return StartState::Maximised;
    case SW_SHOWMINNOACTIVE:
      return StartState::Minimised;
    default:
      return StartState::Normal;
  }
}

#pragma once
// How the program shows itself at start, from the show command the process
// was started with (WinMain's, taken from the starter's STARTUPINFO: a
// shortcut set to "Maximised" or "Minimised", `start /max`, `start /min`):
// maximised for SW_SHOWMAXIMIZED (3), minimised to its taskbar button
// without taking the foreground for SW_SHOWMINNOACTIVE (7), and normally,
// centred on the desktop, for any other command or none.

enum class StartState { Normal, Maximised, Minimised };

//   StartStateFor(SW_SHOWMAXIMIZED)   -> Maximised
//   StartStateFor(SW_SHOWMINNOACTIVE) -> Minimised
//   StartStateFor(SW_SHOWDEFAULT)     -> Normal     (started without a request)
//   StartStateFor(SW_SHOWMINIMIZED)   -> Normal
StartState StartStateFor(int showCommand);

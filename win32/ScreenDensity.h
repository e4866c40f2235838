#pragma once
// The screen's pixel density as Windows gives it to this program, which
// declares itself system-aware in its manifest: the system's density (96 at
// 100 %, 120 at 125 %, 144 at 150 %, 192 at 200 %), read when asked.

// Pixels per inch; 96 if Windows tells none.
int ScreenPixelsPerInch();

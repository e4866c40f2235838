#pragma once
// Speaking a row's result the moment it is written.
//
// A screen reader follows the focus, and after a conversion the focus stays
// in the entry field: it reads the rewritten entry ("100.00") and nothing of
// the result label. So the window announces each result itself, in the
// words of form/ResultAnnouncementText.h, two ways:
// - UI Automation's notification event, raised for the result label, where
//   the system has it (Windows 10 1709 and later), for Narrator and the
//   screen readers that speak UI Automation's notifications.
//   uiautomationcore.dll is looked up at the first announcement, so the
//   program starts where it is missing;
// - the announcement: a static text of one pixel in the window's top-left
//   corner that draws nothing, not in the tab order, whose name becomes the
//   text, with a live-region change after it. Screen readers that know no
//   notification event can follow it; it also keeps the last announcement
//   for anyone who looks (the tests read it).

#include <windows.h>

#include <string>

// The announcement's control id among the window's children.
inline constexpr int AnnouncementControlId = 99;

class ResultAnnouncer {
 public:
  // Makes the announcement, a child of `window`.
  explicit ResultAnnouncer(HWND window);

  // Has `text` spoken as news of `resultLabel`, even when it is the text
  // spoken last.
  void Announce(HWND resultLabel, const std::wstring& text);

 private:
  HWND announcement_;
};

#include "qt/screen/ScreenDensity.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QScreen>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

namespace {

constexpr int DefaultDensity = 96;
constexpr double MillimetresPerInch = 25.4;

int Rounded(double density) { return static_cast<int>(std::lround(density)); }

// The primary screen's logical density: on Wayland and the offscreen
// platform, the desktop's own setting.
int LogicalDensity() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary != nullptr ? Rounded(primary->logicalDotsPerInchY()) : DefaultDensity;
}

// The value of the "Xft.dpi:" line in the text of the resource database, as
// xrdb leaves it: one "name:\tvalue" line per resource. A value that is no
// positive number counts as no value.
std::optional<double> XftDpiIn(std::string_view resources) {
  constexpr std::string_view Name = "Xft.dpi:";
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    if (!line.starts_with(Name)) continue;
    line.remove_prefix(Name.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double value = 0;
    const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error == std::errc() && value > 0) return value;
    return std::nullopt;
  }
  return std::nullopt;
}

// Xlib keeps the resource database in the RESOURCE_MANAGER property of the
// first screen's root window, whichever screen the program shows on.
std::string ResourceDatabase(xcb_connection_t* connection, xcb_window_t root) {
  constexpr std::uint32_t MaxWords = 1u << 20;  // 4 MB, far beyond any real database
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, MaxWords);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (reply == nullptr || reply->format != 8) return {};
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

int PhysicalDensity(const xcb_screen_t& screen) {
  if (screen.height_in_millimeters == 0) return DefaultDensity;
  return Rounded(screen.height_in_pixels * MillimetresPerInch / screen.height_in_millimeters);
}

}  // namespace

int ScreenPixelsPerInch() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return LogicalDensity();
  const xcb_screen_t* first = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (first == nullptr) return LogicalDensity();
  if (const std::optional<double> xftDpi = XftDpiIn(ResourceDatabase(connection, first->root)))
    return Rounded(*xftDpi);
  return PhysicalDensity(*first);
}

/*
 * Blanks the title of an X11 window by replacing both of its name properties with zero-length
 * values over Qt's own connection, and does nothing without such a connection or a platform
 * window.
 */
#include "qt/EmptyWindowTitle.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <xcb/xcb.h>

namespace {

// The reply is a malloc'd block owned by the caller, hence std::free as deleter. A failed request
// gives a null reply and so XCB_ATOM_NONE, which SetEmpty skips.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void SetEmpty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
              xcb_atom_t type) {
  if (property != XCB_ATOM_NONE && type != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8, 0, nullptr);
}

}  // namespace

// Window managers read the EWMH name first and the ICCCM one after; both
// are made empty.
void ShowEmptyTitle(QWindow& window) {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  // The handle is tested before winId(), which would otherwise create the platform window as a
  // side effect.
  if (connection == nullptr || window.handle() == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  SetEmpty(connection, id, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"));
  SetEmpty(connection, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
  // xcb only queues requests; without the flush the change could wait in the buffer.
  xcb_flush(connection);
}

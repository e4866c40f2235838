// Writes the page's window from the layout table, at build time: the
// controls in the table's order with their captions, accessible names and
// tab order (the form's HTML, put into the page's template), and their
// positions, sizes, fonts and colours (layout.css). The page thus shows the
// same window as the desktop programs without restating a value of it.
// Beside them, the numbers the page's module takes and gives, by name
// (page-constants.js).
//
//   GeneratePage TEMPLATE_DIR OUTPUT_DIR
//
// TEMPLATE_DIR holds the page (index.html.in) and the web app manifest
// (manifest.webmanifest.in) with the markers @CAPTION@,
// @APPLICATION_TITLE@, @BACKGROUND@ and @FORM@; OUTPUT_DIR receives
// index.html, manifest.webmanifest, layout.css and page-constants.js.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "form/AccessibleControls.h"
#include "layout/ComponentNames.h"
#include "layout/FormLayout.h"
#include "layout/LabelBounds.h"
#include "layout/StartingFocus.h"
#include "web/PageConstants.h"

namespace {

using namespace FormLayout;

// The page has no executable to name its boxes after: it takes the name the
// program goes by.
constexpr char ApplicationTitle[] = "Valcorin";

// The client area a sizeable frame of the classic look leaves inside the
// window's outer size: a border of 4 pixels all round and a caption bar of
// 19 pixels.
constexpr int FrameBorder = 4;
constexpr int CaptionBarHeight = 19;
constexpr Size ClientSize{OuterSize.width - 2 * FrameBorder,
                          OuterSize.height - 2 * FrameBorder - CaptionBarHeight};

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

using AccessibleControls::AccessibleControlOf;
using AccessibleKind = AccessibleControls::Kind;

// The ARIA role a kind of control takes where the element's own does not
// say it: a result is read with its text and named for its row (a group),
// a unit, letter or picture, is a picture of its currency; a field and a
// button are what their elements are, and an "=" says what it shows.
const char* AriaRoleOf(AccessibleKind kind) {
  switch (kind) {
    case AccessibleKind::Result:
      return "group";
    case AccessibleKind::UnitText:
    case AccessibleKind::Picture:
      return "img";
    case AccessibleKind::Menu:
      return "menu";
    case AccessibleKind::MenuItem:
      return "menuitem";
    case AccessibleKind::EntryField:
    case AccessibleKind::Button:
    case AccessibleKind::PlainText:
      return nullptr;
  }
  return nullptr;
}

// ` role="..."`, or nothing where the element's own role says it.
std::string RoleAttribute(ComponentId id) {
  const char* role = AriaRoleOf(AccessibleControlOf(id).kind);
  return role == nullptr ? std::string() : std::string(" role=\"") + role + "\"";
}

std::string NameAttributes(const ComponentRow& row) {
  const AccessibleControls::Control& accessible = AccessibleControlOf(row.id);
  std::string attributes;
  if (accessible.name != nullptr)
    attributes += " aria-label=\"" + EscapeHtml(accessible.name) + "\"";
  if (accessible.description != nullptr)
    attributes += std::string(" aria-describedby=\"") + NameOf(row.id) + "-description\"";
  return attributes;
}

std::string DescriptionOf(const ComponentRow& row) {
  const AccessibleControls::Control& accessible = AccessibleControlOf(row.id);
  if (accessible.description == nullptr) return {};
  return std::string("<span class=\"description\" id=\"") + NameOf(row.id) + "-description\">" +
         EscapeHtml(accessible.description) + "</span>\n";
}

// A menu caption's "&" marks the access key, shown underlined.
std::string MenuCaptionHtml(std::string_view caption) {
  std::string html;
  for (std::size_t at = 0; at < caption.size(); ++at) {
    if (caption[at] == '&' && at + 1 < caption.size()) {
      html += "<u>" + EscapeHtml(caption.substr(at + 1, 1)) + "</u>";
      ++at;
    } else {
      html += EscapeHtml(caption.substr(at, 1));
    }
  }
  return html;
}

// The window opens with the focus on its starting focus; the browser gives
// it as it shows the page.
std::string TabOrderAttribute(const ComponentRow& row) {
  if (row.tabOrder == NoTabStop) return {};
  return " data-tab-order=\"" + std::to_string(row.tabOrder) + "\"" +
         (row.id == StartingFocus() ? " autofocus" : "");
}

std::string ControlHtml(const ComponentRow& row) {
  const std::string id = NameOf(row.id);
  const std::string caption = row.caption == nullptr ? "" : EscapeHtml(row.caption);
  const std::string common = "id=\"" + id + "\"" + TabOrderAttribute(row) + NameAttributes(row);
  switch (row.kind) {
    case Label:
      return "<div class=\"label\" " + common + RoleAttribute(row.id) + ">" + caption + "</div>\n";
    case Picture:
      return "<div class=\"picture\"" + RoleAttribute(row.id) + " " + common + "></div>\n";
    case Memo:
      // A phone shows its number keypad, whose action key converts.
      return "<textarea class=\"entry\" " + common + " maxlength=\"" +
             std::to_string(row.maxLength) +
             "\" rows=\"1\" inputmode=\"decimal\" enterkeyhint=\"go\" spellcheck=\"false\""
             " autocomplete=\"off\"></textarea>\n" +
             DescriptionOf(row);
    case Button:
      return "<button type=\"button\" " + common + ">" + caption + "</button>\n" +
             DescriptionOf(row);
    case PopupMenu:
      return {};
    case MenuItem:
      return std::string("<div id=\"") + NameOf(PopupMenu1) + "\" class=\"menu\"" +
             RoleAttribute(PopupMenu1) + " hidden>" + "<div class=\"menu-item\"" +
             RoleAttribute(row.id) + " tabindex=\"-1\" aria-keyshortcuts=\"" + AideShortcut +
             "\" " + common + "><span>" + MenuCaptionHtml(row.caption) +
             "</span><span class=\"shortcut\">" + AideShortcut + "</span></div></div>\n";
  }
  return {};
}

std::string FormHtml() {
  std::string html;
  for (const ComponentRow& row : Components) html += ControlHtml(row);
  return html;
}

std::string CssColour(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour.value));
  return text;
}

std::string CssColour(TextColour colour) {
  switch (colour) {
    case TextColour::WindowText:
      return "CanvasText";
    case TextColour::Black:
      return CssColour(BlackRgb);
    case TextColour::Blue:
      return CssColour(BlueRgb);
  }
  return "CanvasText";
}

// A length of the window, in its pixels (page.css's --px): drawn at the
// scale page.js chooses for the screen, with text laid out again at that
// size.
std::string Px(int pixels) { return "calc(" + std::to_string(pixels) + " * var(--px))"; }

std::string FontCss(const FontSpec& font) {
  return std::string("font: ") + (font.bold ? "bold " : "") + Px(font.pixelHeight) + " \"" +
         FontFamily + "\"; color: " + CssColour(font.colour) + ";";
}

// Labels size themselves to their text, which the browser measures: each is
// anchored by the edge it keeps (layout/LabelBounds.h) and takes its
// text's width.
std::string PlacementCss(const ComponentRow& row) {
  const Rect& bounds = row.bounds;
  std::string css = "top: " + Px(bounds.top) + "; ";
  if (row.kind == Label && KeptEdgeOf(row.alignment) == KeptEdge::Right)
    return css + "right: " + Px(ClientSize.width - bounds.Right()) + ";";
  css += "left: " + Px(bounds.left) + ";";
  if (row.kind != Label)
    css += " width: " + Px(bounds.width) + "; height: " + Px(bounds.height) + ";";
  return css;
}

// The frame round the client area, which makes up the layout's outer size:
// page.css draws it, this gives its measures, and page.js reads the sizes
// it chooses the window's scale by.
std::string FrameCss() {
  std::ostringstream css;
  css << ":root { --outer-width: " << OuterSize.width << "; --outer-height: " << OuterSize.height
      << "; --client-width: " << ClientSize.width << "; }\n";
  css << ".window { border-width: " << Px(FrameBorder) << "; }\n";
  css << ".caption-bar { height: " << Px(CaptionBarHeight)
      << "; line-height: " << Px(CaptionBarHeight) << "; font: bold " << Px(WindowFont.pixelHeight)
      << " \"" << FontFamily << "\"; }\n";
  return css.str();
}

std::string LayoutCss() {
  std::ostringstream css;
  css << "/* Made at build time from the layout table. */\n";
  css << FrameCss();
  css << ".form { width: " << Px(ClientSize.width) << "; height: " << Px(ClientSize.height)
      << "; background: " << CssColour(AquaRgb) << "; " << FontCss(WindowFont) << " }\n";
  css << ".label { background: " << CssColour(AquaRgb) << "; }\n";
  css << ".entry { background: Field; }\n";
  for (const ComponentRow& row : Components) {
    if (row.kind == PopupMenu || row.kind == MenuItem) continue;
    css << "#" << NameOf(row.id) << " { " << PlacementCss(row);
    if (row.font != nullptr) css << " " << FontCss(*row.font);
    if (row.alignment == TextAlignment::Right) css << " text-align: right;";
    if (row.pointingHand) css << " cursor: pointer;";
    css << " }\n";
  }
  return css.str();
}

void Replace(std::string& text, std::string_view marker, const std::string& value) {
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Filled(std::string text) {
  Replace(text, "@CAPTION@", EscapeHtml(Caption));
  Replace(text, "@APPLICATION_TITLE@", EscapeHtml(ApplicationTitle));
  Replace(text, "@BACKGROUND@", CssColour(AquaRgb));
  Replace(text, "@FORM@", FormHtml());
  return text;
}

// Fills the template `name`.in of `templateDir` into `name` of `outputDir`.
bool FillTemplate(const std::string& templateDir, const std::string& outputDir,
                  const std::string& name) {
  const std::optional<std::string> text = ReadFile(templateDir + "/" + name + ".in");
  if (!text) {
    std::cerr << "GeneratePage: cannot read " << templateDir << "/" << name << ".in\n";
    return false;
  }
  return WriteFile(outputDir + "/" + name, Filled(*text));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: GeneratePage TEMPLATE_DIR OUTPUT_DIR\n";
    return 2;
  }
  const std::string templateDir = argv[1];
  const std::string output = argv[2];
  if (!FillTemplate(templateDir, output, "index.html") ||
      !FillTemplate(templateDir, output, "manifest.webmanifest") ||
      !WriteFile(output + "/layout.css", LayoutCss()) ||
      !WriteFile(output + "/page-constants.js", PageConstantsScript())) {
    std::cerr << "GeneratePage: cannot write into " << output << "\n";
    return 1;
  }
  return 0;
}

#pragma once

#include "script/edition.h"

#include <QString>

#include <string_view>

class QFont;
class QObject;
class QWidget;

// Which edition of the texts the program shows, Simplified or Traditional, and the switch
// between them at run time.
//
// The sources write every text in Simplified. In the Traditional edition an application-wide
// watcher gives each widget and action the Traditional form of its texts (window title, caption,
// tooltip, accessible name and description, status tip, placeholder, menu title) as it is
// polished and whenever its tooltip or title changes, and every open window again when the
// edition is switched; it remembers each text's Simplified source, so switching back restores
// it. So a new window or control needs nothing for the Traditional edition. Texts the code sets
// after a window is shown, other than tooltips and titles, go through inEdition(); contents
// (the analysis texts) come from the catalogue's Traditional table.
//
// In the Simplified edition nothing watches and no text is touched.
namespace orvelle::ui {

using script::Script;

Script currentScript();

// Picks the edition from the system's language: on Linux the LANGUAGE variable, then the
// locale; on Windows the user's display language. Called once, before any window is built.
void chooseScriptFromSystem();

// Switches every open window, and everything built afterwards, to the edition.
void switchScript(Script script);

// The text in the edition shown now: a Simplified text of the program's sources as it is, or
// its Traditional form.
QString inEdition(const QString& simplified);
QString inEdition(std::string_view simplified);

// Sets a text property (such as "accessibleName") that the code changes while its window is
// shown, from its Simplified source, in the edition shown now.
void setInEdition(QObject& object, const char* property, const QString& simplified);

// The font with its Chinese faces for the edition: the Traditional edition draws with
// Traditional glyph forms (Microsoft JhengHei, Noto Sans CJK TC).
QFont fontForEdition(const QFont& font, Script script);

// Marks an object whose texts are in the edition already (catalogue contents, the message
// dialog, the entry that names both scripts); the watcher leaves it and its children alone.
void markAsInEdition(QObject& object);
bool isMarkedAsInEdition(const QObject& object);

} // namespace orvelle::ui

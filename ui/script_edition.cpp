#include "ui/script_edition.h"

#include "script/script_text.h"
#include "ui/qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QWidget>

#include <array>
#include <memory>

namespace orvelle::ui {
namespace {

Script shownScript = Script::Simplified;

constexpr const char* kInEditionProperty = "orvelleInEdition";

// The Chinese faces of each edition, in the order of preference; the first is Windows' own.
const QStringList& chineseFaces(Script script) {
    static const QStringList simplified = {QStringLiteral("微软雅黑"),
                                           QStringLiteral("Noto Sans CJK SC")};
    static const QStringList traditional = {QStringLiteral("微軟正黑體"),
                                            QStringLiteral("Microsoft JhengHei"),
                                            QStringLiteral("Noto Sans CJK TC")};
    return script == Script::Traditional ? traditional : simplified;
}

// The texts of a widget or an action that a user reads or hears. A caption ("text") only of
// labels and buttons: an edit box's text is the user's.
constexpr std::array<const char*, 6> kReadTexts = {
    "windowTitle", "toolTip", "statusTip", "whatsThis", "accessibleName", "accessibleDescription"};
constexpr std::array<const char*, 4> kActionTexts = {"text", "toolTip", "statusTip", "whatsThis"};

bool isInEdition(const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (object->property(kInEditionProperty).toBool()) {
            return true;
        }
    }
    return false;
}

// Gives one text property the form of the edition shown now. The property's Simplified source
// is kept beside it with the form it was given, so that a later pass knows the source again,
// and a text the code has set since then is taken as the new source.
void retext(QObject& object, const char* property) {
    const QVariant value = object.property(property);
    if (!value.isValid() || value.typeId() != QMetaType::QString) {
        return;
    }
    const QString current = value.toString();
    const QByteArray memoName = QByteArray("orvelleSource_") + property;
    const QStringList memo = object.property(memoName.constData()).toStringList();
    if (current.isEmpty() && memo.isEmpty()) {
        return;
    }
    const QString source = memo.size() == 2 && memo[1] == current ? memo[0] : current;
    const QString shown = inEdition(source);
    // The memo first: setting a tooltip or title sends the event that brings us back here.
    object.setProperty(memoName.constData(), QStringList{source, shown});
    if (shown != current) {
        object.setProperty(property, shown);
    }
}

void retextAction(QAction& action) {
    if (isInEdition(&action)) {
        return;
    }
    for (const char* property : kActionTexts) {
        retext(action, property);
    }
}

void refont(QWidget& widget) {
    if (!widget.testAttribute(Qt::WA_SetFont)) {
        return;
    }
    const QFont font = fontForEdition(widget.font(), shownScript);
    if (font.families() != widget.font().families()) {
        widget.setFont(font);
    }
}

void retextWidget(QWidget& widget) {
    if (isInEdition(&widget)) {
        return;
    }
    for (const char* property : kReadTexts) {
        retext(widget, property);
    }
    if (qobject_cast<QLabel*>(&widget) != nullptr ||
        qobject_cast<QAbstractButton*>(&widget) != nullptr) {
        retext(widget, "text");
    }
    retext(widget, "title"); // group boxes and menus
    retext(widget, "placeholderText");
    for (QAction* action : widget.actions()) {
        retextAction(*action);
    }
    refont(widget);
}

// Gives every widget of the application the edition's texts as it comes to be shown, and
// follows the tooltips and titles the code changes later.
class EditionWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto& widget = static_cast<QWidget&>(*watched);
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
            retextWidget(widget);
            break;
        case QEvent::ToolTipChange:
            if (!isInEdition(&widget)) {
                retext(widget, "toolTip");
            }
            break;
        case QEvent::WindowTitleChange:
            if (!isInEdition(&widget)) {
                retext(widget, "windowTitle");
            }
            break;
        default:
            break;
        }
        return false;
    }
};

void watchWidgets() {
    static const auto watcher = std::make_unique<EditionWatcher>();
    static bool installed = false;
    if (!installed) {
        qApp->installEventFilter(watcher.get());
        installed = true;
    }
}

// The system's preferred language as a name such as "zh_TW" or "zh-Hant-TW".
QString systemLanguage() {
#ifdef Q_OS_WIN
    // The user's display language, which a Traditional Windows sets, rather than the formats.
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QString() : languages.first();
#else
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::Chinese) {
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_Hant")
                                                                    : QStringLiteral("zh_Hans");
    }
    return locale.name();
#endif
}

} // namespace

Script currentScript() {
    return shownScript;
}

void chooseScriptFromSystem() {
#ifdef Q_OS_WIN
    const QByteArray languages;
#else
    const QByteArray languages = qgetenv("LANGUAGE");
#endif
    const QByteArray locale = systemLanguage().toUtf8();
    const Script script = script::chooseScript(std::string_view(languages.constData()),
                                               std::string_view(locale.constData()));
    if (script != shownScript) {
        switchScript(script);
    }
}

void switchScript(Script script) {
    shownScript = script;
    if (script == Script::Traditional) {
        watchWidgets();
    }
    QApplication::setFont(fontForEdition(QApplication::font(), script));
    for (QWidget* widget : QApplication::allWidgets()) {
        retextWidget(*widget);
    }
    // Windows with contents of their own (the analysis text) show them again.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

QString inEdition(const QString& simplified) {
    if (shownScript == Script::Simplified || simplified.isEmpty()) {
        return simplified;
    }
    // The sources break lines with CR LF; a widget's text with LF alone.
    const bool bareLineFeeds =
        simplified.contains(QLatin1Char('\n')) && !simplified.contains(QLatin1String("\r\n"));
    QString source = simplified;
    if (bareLineFeeds) {
        source.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    const QByteArray utf8 = source.toUtf8();
    QString shown =
        toQString(script::toTraditional(std::string_view(utf8.constData(), utf8.size())));
    if (bareLineFeeds) {
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    return shown;
}

QString inEdition(std::string_view simplified) {
    if (shownScript == Script::Simplified) {
        return toQString(simplified);
    }
    return toQString(script::toTraditional(simplified));
}

QFont fontForEdition(const QFont& font, Script script) {
    const Script other = script == Script::Traditional ? Script::Simplified : Script::Traditional;
    QStringList families = font.families();
    bool changed = false;
    for (const QString& face : chineseFaces(other)) {
        changed = families.removeAll(face) > 0 || changed;
    }
    if (!changed) {
        return font;
    }
    // The edition's faces stand where the other's stood.
    for (const QString& face : chineseFaces(script)) {
        if (!families.contains(face)) {
            families.append(face);
        }
    }
    QFont result = font;
    result.setFamilies(families);
    return result;
}

void setInEdition(QObject& object, const char* property, const QString& simplified) {
    object.setProperty(property, simplified);
    if (!isInEdition(&object)) {
        retext(object, property);
    }
}

void markAsInEdition(QObject& object) {
    object.setProperty(kInEditionProperty, true);
}

bool isMarkedAsInEdition(const QObject& object) {
    return isInEdition(&object);
}

} // namespace orvelle::ui

// The failure log of the pattern matcher and the calculate command as the program routes it:
// into the Qt logging category orvelle.pattern, silent until a developer turns it on.

#include "pattern/pattern_matcher.h"
#include "ui/failure_logging.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

struct Logged {
    QtMsgType type;
    QString category;
    QString message;
};

QList<Logged>& logged() {
    static QList<Logged> messages;
    return messages;
}

void keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    logged().append({type, QString::fromUtf8(context.category), message});
}

// A search that fails for a reason the caller never sees: the pattern does not compile.
void failASearch() {
    orvelle::pattern::PatternMatcher matcher;
    QVERIFY(!matcher.search("(", "19851023"));
}

} // namespace

class FailureLoggingTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        logged().clear();
        QLoggingCategory::setFilterRules({});
        orvelle::ui::routeFailuresToQtLogging();
        previous_ = qInstallMessageHandler(keep);
    }
    void cleanup() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
    }

    void silentByDefault() {
        QVERIFY(!orvelle::ui::patternFailures().isDebugEnabled());
        failASearch();
        QVERIFY(logged().isEmpty());
    }

    void turnedOnItCarriesTheCause() {
        QLoggingCategory::setFilterRules(QStringLiteral("orvelle.pattern.debug=true"));
        failASearch();
        QCOMPARE(logged().size(), 1);
        QCOMPARE(logged().front().type, QtDebugMsg);
        QCOMPARE(logged().front().category, QStringLiteral("orvelle.pattern"));
        QVERIFY2(logged().front().message.startsWith(
                     QStringLiteral("PatternMatcher::search: no matches came back")),
                 qPrintable(logged().front().message));
    }

private:
    QtMessageHandler previous_ = nullptr;
};

QTEST_GUILESS_MAIN(FailureLoggingTest)
#include "failure_logging_test.moc"

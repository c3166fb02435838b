// The print module as the program meets it: looked for beside the running executable, loaded on
// the first print, a missing module told to the user without a crash, and a module put back
// found on the next try. This executable is built into a folder of its own, with no module
// beside it until the test puts one there.
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/worked_chart.h"
#include "ui/main_window_form.h"
#include "ui/print_module.h"
#include "ui/report_actions.h"
#include "ui/report_source.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle;

class PrintModuleTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingModuleIsToldAndFoundOnceItIsBack();

private:
    report::ReportContent workedReport() {
        ui::ChartFieldEdits fields{};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = main_.field(engine::field::kChartFields[i]);
        }
        const ui::MainWindowForm form(*main_.birthday(), fields);
        const std::optional<report::ReportContent> content =
            ui::reportOfChart(form, QDate(2026, 12, 13));
        if (!content) {
            qFatal("the worked date gave no report");
        }
        return *content;
    }

    test::MainWindowFixture main_;
};

void PrintModuleTest::aMissingModuleIsToldAndFoundOnceItIsBack() {
    main_.open();
    main_.calculate(QString::fromLatin1(test::kWorkedDate));
    const report::ReportContent content = workedReport();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    const QString modulePath = ui::printModulePath();
    QFile::remove(modulePath);
    QVERIFY2(!QFile::exists(modulePath), qPrintable(modulePath));

    QString told;
    print::PrintOutcome outcome = print::PrintOutcome::Printed;
    QVERIFY(test::whileModalOpen(
        [&] { outcome = ui::printWithDialog(main_.window(), content, pdf); },
        [&told](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                told = box->text();
            }
        }));
    QCOMPARE(outcome, print::PrintOutcome::PrinterFailed);
    QVERIFY2(told.contains(QDir::toNativeSeparators(modulePath)), qPrintable(told));
    QVERIFY(!QFile::exists(pdf));

    // Put back, as a repaired installation would: the next print loads it and prints.
    QVERIFY(QDir().mkpath(QFileInfo(modulePath).absolutePath()));
    QVERIFY(QFile::copy(QStringLiteral(ORVELLE_BUILT_PRINT_MODULE), modulePath));
    const auto removeAgain = qScopeGuard([&modulePath] { QFile::remove(modulePath); });
    QCOMPARE(ui::printWithDialog(main_.window(), content, pdf), print::PrintOutcome::Printed);
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QCOMPARE(printed.read(5), QByteArray("%PDF-"));
    main_.close();
}

QTEST_MAIN(PrintModuleTest)
#include "print_module_test.moc"

/*
 * Implements printing on Qt's print support: a print dialog, a preview, page setup and printers
 * opened by name. One function-local singleton serves all of them, and callers reach it through a
 * C-linkage entry point. The session printer is made on the first SessionPrinter call, which
 * PageSetup makes. From then on the dialog and the preview use it, so the page settings chosen
 * carry over. Until it exists, each call makes a temporary printer that ends with the call.
 * Printers opened by name are wrapped in QtPrinter, which owns its QPrinter.
 */
#include "printing/print_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace {

class QtPrinter final : public PrinterHandle
{
public:
    // HighResolution makes pages paint at the printer's resolution rather than the screen's.
    explicit QtPrinter(const QPrinterInfo &info) : m_printer(info, QPrinter::HighResolution) {}
    QPaintDevice &Device() override { return m_printer; }
    QString Name() const override { return m_printer.printerName(); }
    void SetDocName(const QString &name) override { m_printer.setDocName(name); }

private:
    QPrinter m_printer;
};

class QtPrintSupport final : public PrintSupport
{
public:
    Outcome PrintWithDialog(QWidget *parent, const PaintPage &paint) override
    {
        std::unique_ptr<QPrinter> own;
        QPrinter &printer = PrinterFor(own);
        QPrintDialog dialog(&printer, parent);
        // The user cannot choose a page range in this dialog.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return Outcome::Cancelled;
        // The painter's boolean decides between Printed and Failed. A rejected dialog returns
        // Cancelled without painting.
        return paint(printer) ? Outcome::Printed : Outcome::Failed;
    }

    void Preview(QWidget *parent, const PaintPage &paint) override
    {
        std::unique_ptr<QPrinter> own;
        QPrinter &printer = PrinterFor(own);
        QPrintPreviewDialog dialog(&printer, parent);
        // paint is captured by reference. The reference lasts because exec below runs the dialog
        // to its end within this call.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter *target) { paint(*target); });
        if (auto *preview = dialog.findChild<QPrintPreviewWidget *>()) {
            // Through the dialog's own page buttons where it has them, so that its page number
            // follows.
            const auto turn = [&dialog, preview](const QString &action, int step) {
                return [&dialog, preview, action, step]() {
                    // An enabled button is triggered and a disabled one does nothing. Only when
                    // the dialog has no action of that name is the preview widget paged directly,
                    // by one page.
                    if (auto *button = dialog.findChild<QAction *>(action);
                        button && button->isEnabled())
                        button->trigger();
                    else if (!button)
                        preview->setCurrentPage(preview->currentPage() + step);
                };
            };
            // The shortcuts are children of the dialog, so they are destroyed with it.
            auto *next = new QShortcut(QKeySequence(Qt::Key_PageDown), &dialog);
            QObject::connect(next, &QShortcut::activated, preview,
                             turn(QStringLiteral("nextPageAction"), 1));
            auto *previous = new QShortcut(QKeySequence(Qt::Key_PageUp), &dialog);
            QObject::connect(previous, &QShortcut::activated, preview,
                             turn(QStringLiteral("prevPageAction"), -1));
        }
        ReadableSize(dialog, parent);
        // The page as wide as the window: its text reads at once, the rest is a scroll away.
        if (auto *fitWidth = dialog.findChild<QAction *>(QStringLiteral("fitWidthAction")))
            fitWidth->trigger();
        dialog.exec();
    }

    void PageSetup(QWidget *parent, const QString &title) override
    {
        QPageSetupDialog dialog(&SessionPrinter(), parent);
        dialog.setWindowTitle(title);
        dialog.exec();
    }

    QPrinter &SessionPrinter() override
    {
        if (!m_session) {
            m_session = std::make_unique<QPrinter>(QPrinter::HighResolution);
            // Gone with the application, before Qt is: not at the module's own exit.
            qAddPostRoutine([] { Instance().m_session.reset(); });
        }
        return *m_session;
    }

    std::unique_ptr<PrinterHandle> OpenPrinter(const QString &name) override
    {
        const QPrinterInfo info =
            name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return nullptr;
        return std::make_unique<QtPrinter>(info);
    }

    static QtPrintSupport &Instance()
    {
        static QtPrintSupport support;
        return support;
    }

private:
    // Most of the screen that shows the parent, less what a window manager adds around it; no
    // wider than a page needs to be read.
    static void ReadableSize(QWidget &dialog, const QWidget *parent)
    {
        const QScreen *screen = parent ? parent->window()->screen() : dialog.screen();
        if (!screen)
            return;
        const QRect room = screen->availableGeometry();
        // For example, an available 1920×1080 gives a dialog of 1100×1040.
        dialog.resize(std::min(room.width() - 16, 1100), room.height() - 40);
    }

    // The session's printer, or one that lives as long as the holder.
    QPrinter &PrinterFor(std::unique_ptr<QPrinter> &holder)
    {
        if (m_session)
            return *m_session;
        // The holder belongs to the caller, so this printer lasts until the caller's holder goes
        // out of scope.
        holder = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *holder;
    }

    std::unique_ptr<QPrinter> m_session;
};

} // namespace

// C linkage keeps this symbol's name unmangled, and each call returns the same instance.
extern "C" PrintSupport &ondaris_print_support_v1()
{
    return QtPrintSupport::Instance();
}

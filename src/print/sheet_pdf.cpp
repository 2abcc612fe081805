/*
 * Turns the sheet HTML into pages: layOut gives a QTextDocument the device and the HTML, then
 * paintPages shortens each page by the footer's height, lets the document paginate, and paints one
 * slice of the document and a footer per page. paintSheet does this on any paged device; sheetPdf
 * does it into an in-memory PDF writer, uses the document's title as the PDF title, and hands the
 * bytes to withCharactersForRadicals. layOut must run before paintPages, which relies on the
 * device being set and the HTML being loaded.
 */
#include "print/sheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

#include "print/pdf_text_map.h"
#include "print/sheet_fonts.h"

namespace hm3300::print {

namespace {

// Narrow margins leave the channel table room for all its columns.
constexpr qreal kMarginMillimetres = 12;
constexpr qreal kFooterPoints = 9;  // the footer's height
constexpr qreal kFooterFontPoints = 7;

// The sheet laid out for `device`, a word never broken inside: a column is at least as wide
// as its longest word.
void layOut(QTextDocument& document, const std::string& html, QPagedPaintDevice& device) {
    // Set before the HTML, so that text is measured with the device's metrics.
    document.documentLayout()->setPaintDevice(&device);
    QTextOption wrapAtWords = document.defaultTextOption();
    wrapAtWords.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapAtWords);
    document.setHtml(QString::fromStdString(html));
}

QFont footerFont(std::string_view family) {
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    font.setPointSizeF(kFooterFontPoints);
    return font;
}

// The sheet's name on the left of `footer` and the page's number on its right, on one
// baseline, each run of the name in its own font.
void paintFooter(QPainter& painter, const QRectF& footer, const QString& name,
                 words::Language language, const QString& number) {
    const QFont latin = footerFont(kLatinFamily);
    // The baseline sits one Latin descent above the footer's bottom, keeping descenders inside it;
    // CJK runs use the same baseline.
    const qreal baseline = footer.bottom() - QFontMetricsF(latin, painter.device()).descent();
    qreal x = footer.left();
    forEachFontRun(name.toStdString(), [&](std::string_view run, bool cjk) {
        const QFont font = cjk ? footerFont(cjkFamily(language)) : latin;
        const QString text = QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size()));
        painter.setFont(font);
        painter.drawText(QPointF(x, baseline), text);
        x += QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    });
    painter.setFont(latin);
    painter.drawText(
        QPointF(footer.right() - QFontMetricsF(latin, painter.device()).horizontalAdvance(number),
                baseline),
        number);
}

// Page after page of the laid out sheet, each with its footer.
void paintPages(QTextDocument& document, words::Language language, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const QSizeF body = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    // Points to device pixels: at 1200 dpi the 9 pt footer is 9 × 1200 / 72 = 150 pixels.
    const qreal footerHeight = kFooterPoints * device.logicalDpiY() / 72.0;
    document.setPageSize(QSizeF(body.width(), body.height() - footerHeight));
    const qreal pageHeight = document.pageSize().height();
    const QString name = document.metaInformation(QTextDocument::DocumentTitle);
    // Read after setPageSize, since the page size decides the pagination.
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            device.newPage();
        }
        painter.save();
        // Shifting up by page × pageHeight and clipping to that slice draws this page's part of
        // the document at the top: with index 1 and a 1000-pixel page, document y 1000 to 2000.
        painter.translate(0, -page * pageHeight);
        document.drawContents(&painter, QRectF(0, page * pageHeight, body.width(), pageHeight));
        painter.restore();
        // The footer fills the band below the body, numbered from 1, e.g. "2 / 5".
        paintFooter(painter, QRectF(0, pageHeight, body.width(), footerHeight), name, language,
                    QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }
}

}  // namespace

QPageLayout sheetPageLayout(Paper paper) {
    return QPageLayout(
        QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
        QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

Paper localPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

void paintSheet(const std::string& html, words::Language language, QPagedPaintDevice& device) {
    QTextDocument document;
    layOut(document, html, device);
    paintPages(document, language, device);
}

QByteArray sheetPdf(const std::string& html, words::Language language, Paper paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(sheetPageLayout(paper));
        writer.setCreator(QStringLiteral("hm3300d"));
        QTextDocument document;
        layOut(document, html, writer);
        // The title is known only once the HTML is loaded.
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        paintPages(document, language, writer);
    }
    return withCharactersForRadicals(std::move(bytes), language == words::Language::Taiwan);
}

}  // namespace hm3300::print

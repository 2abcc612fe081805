#include "print/sheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "print/pdf_text_map.h"

namespace hm3300::print {

namespace {

// Narrow margins leave the channel table room for all its columns.
constexpr qreal kMarginMillimetres = 12;
constexpr qreal kFooterPoints = 9;

QPageLayout portrait(Paper paper) {
    return QPageLayout(
        QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
        QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

// The sheet laid out for `device`, a word never broken inside: a column is at least as wide
// as its longest word.
void layOut(QTextDocument& document, const std::string& html, QPagedPaintDevice& device) {
    document.documentLayout()->setPaintDevice(&device);
    QTextOption wrapAtWords = document.defaultTextOption();
    wrapAtWords.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapAtWords);
    document.setHtml(QString::fromStdString(html));
}

// Each page shows the sheet's title and its number at the foot.
void paintPages(QTextDocument& document, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const QSizeF body = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    // The foot is set in the title's font, which has the glyphs of the sheet's language.
    QTextCursor title(&document);
    title.movePosition(QTextCursor::NextCharacter);
    QFont footerFont = title.charFormat().font();
    footerFont.setBold(false);
    footerFont.setPointSizeF(7);
    const qreal footerHeight = kFooterPoints * device.logicalDpiY() / 72.0;
    document.setPageSize(QSizeF(body.width(), body.height() - footerHeight));
    const qreal pageHeight = document.pageSize().height();
    const QString name = document.metaInformation(QTextDocument::DocumentTitle);
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            device.newPage();
        }
        painter.save();
        painter.translate(0, -page * pageHeight);
        document.drawContents(&painter, QRectF(0, page * pageHeight, body.width(), pageHeight));
        painter.restore();
        painter.setFont(footerFont);
        const QRectF footer(0, pageHeight, body.width(), footerHeight);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, name);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }
}

}  // namespace

Paper localPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

void paintSheet(const std::string& html, QPagedPaintDevice& device) {
    QTextDocument document;
    layOut(document, html, device);
    paintPages(document, device);
}

QByteArray sheetPdf(const std::string& html, model::Language language, Paper paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(portrait(paper));
        writer.setCreator(QStringLiteral("hm3300d"));
        QTextDocument document;
        layOut(document, html, writer);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        paintPages(document, writer);
    }
    return withCharactersForRadicals(std::move(bytes), language == model::Language::Taiwan);
}

}  // namespace hm3300::print

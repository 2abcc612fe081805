#pragma once
// A channel sheet on paper: laid out in portrait page by page, the header row of its channel
// table repeated at the top of every page, painted on a printer or into a PDF file. Needs a
// QGuiApplication for its fonts.

#include <QByteArray>
#include <QPageLayout>
#include <string>

#include "words/language_pack.h"

class QPagedPaintDevice;

namespace hm3300::print {

enum class Paper { A4, Letter };

// Letter where the user's locale measures in the US system, A4 elsewhere.
Paper localPaper();

// Portrait on `paper`, with margins narrow enough for every column of the channel table.
QPageLayout sheetPageLayout(Paper paper);

// Lays the sheet `html` (channel_sheet.h) in `language` out on the pages of `device` and
// paints them.
void paintSheet(const std::string& html, words::Language language, QPagedPaintDevice& device);

// The sheet `html` in `language` as the bytes of a PDF file on `paper`, titled as the sheet
// is, its text copied and searched as it reads (pdf_text_map.h).
QByteArray sheetPdf(const std::string& html, words::Language language, Paper paper);

}  // namespace hm3300::print

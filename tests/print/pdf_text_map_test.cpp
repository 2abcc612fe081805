/*
 * Exercises withCharactersForRadicals, which rewrites destination codes inside the bfrange and
 * bfchar sections of a PDF text map. The tests check that the output keeps the exact byte length
 * and that codes outside begincmap/endcmap are untouched. They also check that input with no map,
 * or cut off in the middle of an entry, comes back unchanged.
 */
#include "print/pdf_text_map.h"

#include <gtest/gtest.h>

namespace hm3300::print {
namespace {

// A text map as Qt writes one, between other bytes of the file.
const QByteArray kMap =
    "1 0 obj\n<2F64> stream outside the map\nendobj\n"
    "begincmap\n"
    "2 beginbfrange\n"
    "<0000> <0000> <0000>\n"
    "<2F64> <2F66> [<2F64> <0041> <2FBC>]\n"
    "endbfrange\n"
    "2 beginbfchar\n"
    "<2F3E> <2F3E>\n"
    "<0007> <2EA8>\n"
    "endbfchar\n"
    "endcmap\n"
    "<2F64>\n";

TEST(PdfTextMap, RadicalsBecomeTheirCharactersInTheTextMapsOnly) {
    const QByteArray repaired = withCharactersForRadicals(kMap, false);
    // Each code is replaced by one of the same width, so the file size stays the same and any byte
    // offsets the PDF keeps into itself still point at the right places.
    ASSERT_EQ(repaired.size(), kMap.size());
    // Source codes on the left stay as they are. Only destinations change, including those inside
    // a bracketed range array, and the <0041> and <0000> destinations are left alone.
    EXPECT_EQ(repaired, QByteArray("1 0 obj\n<2F64> stream outside the map\nendobj\n"
                                   "begincmap\n"
                                   "2 beginbfrange\n"
                                   "<0000> <0000> <0000>\n"
                                   "<2F64> <2F66> [<7528> <0041> <9AD8>]\n"
                                   "endbfrange\n"
                                   "2 beginbfchar\n"
                                   "<2F3E> <6237>\n"
                                   "<0007> <72AD>\n"
                                   "endbfchar\n"
                                   "endcmap\n"
                                   "<2F64>\n"));
}

TEST(PdfTextMap, TraditionalTextReadsTheDoorRadicalAsItsTraditionalForm) {
    // The second argument selects traditional forms, which changes only the destination of the
    // <2F3E> entry checked here.
    EXPECT_NE(withCharactersForRadicals(kMap, true).indexOf("<2F3E> <6236>"), -1);
}

TEST(PdfTextMap, AFileWithoutTextMapsOrCutInsideOneIsLeftAsItIs) {
    for (const QByteArray& pdf :
         {QByteArray("%PDF-1.4 <2F64>"), QByteArray("begincmap\n1 beginbfchar\n<0001> <2F6"),
          QByteArray("begincmap\n1 beginbfchar\n<0001> <2F64")}) {
        EXPECT_EQ(withCharactersForRadicals(pdf, false), pdf);
    }
}

}  // namespace
}  // namespace hm3300::print

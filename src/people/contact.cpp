/*
 * Turns the raw bytes of a file of persons into UTF-8. It checks, in order, for a UTF-16
 * byte-order mark, then clean UTF-8 with or without its mark, then Windows-1252. It refuses files
 * that mix UTF-8 with other bytes or that hold bytes Windows-1252 leaves unassigned. It also
 * classes a parsed birth date as dated or unreadable.
 */
#include "people/contact.h"

#include "framework/cp1252.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>

namespace {

// Whether the bytes hold a well-formed UTF-8 sequence of more than one byte. Qt's decoder only
// says the whole text is not UTF-8; what matters here is whether part of it is.
bool HoldsMultiByteUtf8(const QByteArray &bytes)
{
    // Each lead byte from 0xC2 to 0xF4 gives its sequence length, and those bytes are decoded
    // alone, so a single valid two-byte character among Windows-1252 bytes is enough to return
    // true.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        // A sequence that would run past the end is skipped rather than read.
        if (length == 0 || i + length > bytes.size())
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(bytes.mid(i, length));
        if (!utf8.hasError() && !decoded.isEmpty())
            return true;
    }
    return false;
}

// The five bytes that Windows-1252 leaves without a character.
bool HoldsUnassignedCp1252(const QByteArray &bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    });
}

ContactsBytes Utf16(const QByteArray &bytes, QStringDecoder::Encoding encoding)
{
    QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless);
    // The two-byte mark is dropped before decoding, and an odd byte count is refused even when the
    // decoder reports no error.
    const QString text = utf16(bytes.mid(2));
    if (utf16.hasError() || bytes.size() % 2 != 0)
        return {{}, QStringLiteral("le fichier s'annonce en UTF-16 mais n'en est pas.")};
    return {text.toUtf8(), {}};
}

} // namespace

ContactsBytes ContactsAsUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16(bytes, QStringDecoder::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16(bytes, QStringDecoder::Utf16BE);
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works when its result is taken.
    [[maybe_unused]] const QString decoded = utf8(text);
    // Text that decodes whole is returned as it was read, so its bytes are not re-encoded.
    if (!utf8.hasError())
        return {text, {}};
    if (HoldsMultiByteUtf8(text))
        return {{},
                QStringLiteral("le fichier mêle des caractères UTF-8 et des octets d'un autre "
                               "codage : enregistrez-le en UTF-8 et importez-le de nouveau.")};
    if (HoldsUnassignedCp1252(text))
        return {{}, QStringLiteral("son codage n'est ni UTF-8, ni UTF-16, ni Windows-1252.")};
    // Reached only when neither check above found anything.
    return {cp1252::Decode(text).toUtf8(), {}};
}

Contact::Birth BirthOf(const QDate &date)
{
    // A valid QDate outside years 100 to 9999, such as year 50, counts as unreadable, as does an
    // invalid one.
    return date.isValid() && date.year() >= 100 && date.year() <= 9999 ? Contact::Birth::Dated
                                                                       : Contact::Birth::Unreadable;
}

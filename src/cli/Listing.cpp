/*
 * Formats rows of typed fields as tab-separated lines or as one JSON array, and writes them to
 * standard output. Each row is built whole in a shared line buffer and then written, so no list is
 * held in memory. The started flag links the calls: it decides whether a row opens the array or
 * continues it, and whether the end closes an array or prints an empty one. Rows come first, and
 * the finishing call comes once, after the last.
 */
#include "cli/Listing.h"

#include "cli/Arguments.h"
#include "store/MoneyFormat.h"

#include <cstdio>

namespace fenmoor::cli {
namespace {

// `text` as a JSON string, quotes included.
void appendJsonString(QByteArray& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // A plain char may be signed, in which case the bytes of non-ASCII letters would be
        // negative and pass for control characters in the test below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            // Bytes of multi-byte UTF-8 characters pass unchanged, as JSON allows them inside
            // strings.
            out += c;
        }
    }
    out += '"';
}

} // namespace

Field Field::text(const char* name, QStringView value) {
    Field field(name, Kind::Text);
    // Only a view is kept, so the string must live until row() returns. A temporary made inside
    // the row() call itself lasts long enough.
    field.text_ = value;
    return field;
}

Field Field::utf8(const char* name, std::string_view value) {
    Field field(name, Kind::Utf8);
    field.utf8_ = value;
    return field;
}

Field Field::date(const char* name, Date value) {
    Field field(name, Kind::Date);
    field.date_ = value;
    return field;
}

Field Field::date(const char* name, std::optional<Date> value, QStringView none) {
    if (value)
        return date(name, *value);
    // The None kind prints text_ in the tab-separated form and null in JSON.
    Field field(name, Kind::None);
    field.text_ = none;
    return field;
}

Field Field::count(const char* name, int value) {
    // A double holds every 32-bit int exactly, so counts can share the amount's formatting.
    return amount(name, double(value));
}

Field Field::amount(const char* name, double value) {
    Field field(name, Kind::Amount);
    field.number_ = value;
    return field;
}

Field Field::amount(const char* name, std::optional<double> value) {
    return value ? amount(name, *value) : Field(name, Kind::None);
}

Field Field::amount(const char* name, std::optional<double> value, QStringView none) {
    Field field = amount(name, value);
    // Set even when there is a value, which does no harm: an Amount field never prints its text_.
    field.text_ = none;
    return field;
}

Field Field::yesNo(const char* name, bool value) {
    Field field(name, Kind::YesNo);
    field.yes_ = value;
    return field;
}

Listing::Listing(const Arguments& args) : json_(args.flag(QStringLiteral("json"))) {}

void Listing::appendValue(const Field& field, bool json) {
    switch (field.kind_) {
    case Field::Kind::Text: {
        const QByteArray utf8 = field.text_.toUtf8();
        if (json)
            appendJsonString(line_, std::string_view(utf8.constData(), size_t(utf8.size())));
        else
            line_ += utf8;
        break;
    }
    case Field::Kind::Utf8:
        if (json)
            appendJsonString(line_, field.utf8_);
        else
            line_.append(field.utf8_.data(), qsizetype(field.utf8_.size()));
        break;
    case Field::Kind::Date: {
        char text[Date::kIsoLength];
        // fromRawData does not copy, so iso points into the local buffer and must be used up
        // within this block. When writeIso returns false, the date's toIso text is used instead.
        const QByteArray iso = field.date_.writeIso(text)
                                   ? QByteArray::fromRawData(text, Date::kIsoLength)
                                   : field.date_.toIso().toLatin1();
        if (json)
            line_ += '"';
        line_ += iso;
        if (json)
            line_ += '"';
        break;
    }
    case Field::Kind::Amount: {
        char text[kPlainNumberCapacity];
        // The length comes from writePlainNumber, so the text needs no terminating zero.
        line_.append(text, writePlainNumber(field.number_, text));
        break;
    }
    case Field::Kind::None:
        if (json)
            line_ += "null";
        else
            line_ += field.text_.toUtf8();
        break;
    case Field::Kind::YesNo:
        if (json)
            line_ += field.yes_ ? "true" : "false";
        else
            line_ += field.yes_ ? "yes" : "no";
        break;
    }
}

void Listing::row(std::initializer_list<Field> fields) {
    line_.clear();
    if (json_) {
        // The separator is written before a row, not after it, because a row cannot know whether
        // another follows. Two rows and finish() give "[\n{...}", ",\n{...}" and "\n]\n", with no
        // comma left over.
        line_ += started_ ? ",\n{" : "[\n{";
        bool first = true;
        for (const Field& field : fields) {
            if (!first)
                line_ += ',';
            first = false;
            appendJsonString(line_, field.name_);
            line_ += ':';
            appendValue(field, true);
        }
        line_ += '}';
    } else {
        bool first = true;
        for (const Field& field : fields) {
            if (!first)
                line_ += '\t';
            first = false;
            appendValue(field, false);
        }
        line_ += '\n';
    }
    // Set in both forms, though only the JSON form reads it.
    started_ = true;
    write();
}

void Listing::plainLine(std::initializer_list<Field> fields) {
    if (!json_)
        row(fields);
}

void Listing::finish() {
    if (!json_)
        return;
    // Assigning replaces the last row still in the buffer, so that row is not written twice.
    line_ = started_ ? "\n]\n" : "[]\n";
    write();
}

void Listing::write() {
    std::fwrite(line_.constData(), 1, size_t(line_.size()), stdout);
}

} // namespace fenmoor::cli

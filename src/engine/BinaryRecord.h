#pragma once
// Fixed binary records (the level file, the player's save, the options, the
// high scores, the names list), read and written field by field,
// little-endian, whatever the machine.
//
// A record states its layout once, as a static member template of its struct
// that names every field in file order:
//
//   struct TOptionsRecord {
//       uint8_t Sound = 1;
//       std::array<uint8_t, 2> Padding{};
//       int32_t SFXVolume = 80;
//       template <class V, class R> static constexpr void Layout(V& v, R& r) {
//           v.U8("Sound", r.Sound, TFieldInfo::Range(0, 1));
//           v.Reserved("Padding", r.Padding);
//           v.I32("SFXVolume", r.SFXVolume, TFieldInfo::Range(0, 100));
//       }
//   };
//
// R is the record or the const record, V one of the visitors below. Reading,
// writing, the size, the range checks and the "Name = value" text form are
// all walks over that one list, so a record cannot be read one way and
// written another, and a field added to the list is read, written and named
// at once.
//
// Field kinds: U8 and I32 (signed 32-bit) values, Bool (one byte, 0 or 1),
// Bytes and I32s (arrays of values), Text (a length byte and the characters
// in a slot of fixed width), Reserved (bytes the game does not use but keeps,
// so that a record read and written back is the same file) and Records (an
// array of records that state their own layout).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// What a value field may hold, beyond its type's range, and its names.
struct TFieldInfo {
    long long Min = 0, Max = -1; // Max < Min: the type's whole range
    // Read from a file, a value outside the range is held to it instead of
    // refusing the record. The text form refuses it either way.
    bool HeldWhenRead = false;
    // Names of the values 0..NameCount-1 in the text form (an enumeration).
    const char* const* Names = nullptr;
    int NameCount = 0;

    static constexpr TFieldInfo Range(long long min, long long max) { return {min, max, false, nullptr, 0}; }
    static constexpr TFieldInfo Held(long long min, long long max) { return {min, max, true, nullptr, 0}; }
    template <size_t N> static constexpr TFieldInfo Named(const char* const (&names)[N]) {
        return {0, (long long)N - 1, false, names, int(N)};
    }
};

// ---- Visitors that move bytes -----------------------------------------------

// Counts the bytes of a record.
struct TRecordSizer {
    size_t Size = 0;
    constexpr void U8(const char*, const uint8_t&, const TFieldInfo& = {}) { Size += 1; }
    constexpr void Bool(const char*, const bool&) { Size += 1; }
    constexpr void I32(const char*, const int32_t&, const TFieldInfo& = {}) { Size += 4; }
    template <size_t N> constexpr void Bytes(const char*, const std::array<uint8_t, N>&) { Size += N; }
    template <size_t N> constexpr void I32s(const char*, const std::array<int32_t, N>&) { Size += 4 * N; }
    template <size_t N> constexpr void Reserved(const char*, const std::array<uint8_t, N>&) { Size += N; }
    constexpr void Text(const char*, const std::string&, size_t width) { Size += 1 + width; }
    template <class T, size_t N> constexpr void Records(const char*, const std::array<T, N>& items) {
        for (const T& item : items) T::Layout(*this, item);
    }
};

// The number of bytes a record takes in its file.
template <class R> constexpr size_t RecordSize() {
    R record{};
    TRecordSizer sizer;
    R::Layout(sizer, std::as_const(record));
    return sizer.Size;
}

class TRecordWriter {
public:
    explicit TRecordWriter(uint8_t* bytes) : FBytes(bytes) {}
    size_t Pos() const { return FPos; }

    void U8(const char*, uint8_t v, const TFieldInfo& = {}) { FBytes[FPos++] = v; }
    void Bool(const char*, bool v) { FBytes[FPos++] = v ? 1 : 0; }
    void I32(const char*, int32_t value, const TFieldInfo& = {}) {
        const uint32_t v = uint32_t(value);
        for (int i = 0; i < 4; ++i) FBytes[FPos++] = uint8_t(v >> (8 * i));
    }
    template <size_t N> void Bytes(const char*, const std::array<uint8_t, N>& a) { Raw(a.data(), N); }
    template <size_t N> void Reserved(const char*, const std::array<uint8_t, N>& a) { Raw(a.data(), N); }
    template <size_t N> void I32s(const char* name, const std::array<int32_t, N>& a) {
        for (int32_t v : a) I32(name, v);
    }
    // The length byte (held to the slot), the characters, zeros after them.
    void Text(const char*, const std::string& s, size_t width) {
        const size_t n = s.size() < width ? s.size() : width;
        FBytes[FPos++] = uint8_t(n < 255 ? n : 255);
        for (size_t i = 0; i < width; ++i) FBytes[FPos++] = i < n ? uint8_t(s[i]) : 0;
    }
    template <class T, size_t N> void Records(const char*, const std::array<T, N>& items) {
        for (const T& item : items) T::Layout(*this, item);
    }

private:
    void Raw(const uint8_t* data, size_t n) {
        for (size_t i = 0; i < n; ++i) FBytes[FPos++] = data[i];
    }
    uint8_t* FBytes;
    size_t FPos = 0;
};

class TRecordReader {
public:
    explicit TRecordReader(const uint8_t* bytes) : FBytes(bytes) {}
    size_t Pos() const { return FPos; }

    void U8(const char*, uint8_t& v, const TFieldInfo& = {}) { v = FBytes[FPos++]; }
    void Bool(const char*, bool& v) { v = FBytes[FPos++] != 0; }
    void I32(const char*, int32_t& value, const TFieldInfo& = {}) {
        const uint32_t v = uint32_t(FBytes[FPos]) | uint32_t(FBytes[FPos + 1]) << 8 |
                           uint32_t(FBytes[FPos + 2]) << 16 | uint32_t(FBytes[FPos + 3]) << 24;
        FPos += 4;
        value = int32_t(v);
    }
    template <size_t N> void Bytes(const char*, std::array<uint8_t, N>& a) { Raw(a.data(), N); }
    template <size_t N> void Reserved(const char*, std::array<uint8_t, N>& a) { Raw(a.data(), N); }
    template <size_t N> void I32s(const char* name, std::array<int32_t, N>& a) {
        for (int32_t& v : a) I32(name, v);
    }
    // A length byte beyond the slot reads as the whole slot.
    void Text(const char*, std::string& s, size_t width) {
        size_t n = FBytes[FPos++];
        if (n > width) n = width;
        s.assign(reinterpret_cast<const char*>(FBytes + FPos), n);
        FPos += width;
    }
    template <class T, size_t N> void Records(const char*, std::array<T, N>& items) {
        for (T& item : items) T::Layout(*this, item);
    }

private:
    void Raw(uint8_t* data, size_t n) {
        for (size_t i = 0; i < n; ++i) data[i] = FBytes[FPos++];
    }
    const uint8_t* FBytes;
    size_t FPos = 0;
};

// Writes the RecordSize<R>() bytes of a record.
template <class R> void EncodeRecord(const R& record, uint8_t* bytes) {
    TRecordWriter writer(bytes);
    R::Layout(writer, record);
}
template <class R> std::vector<uint8_t> EncodeRecord(const R& record) {
    std::vector<uint8_t> bytes(RecordSize<R>());
    EncodeRecord(record, bytes.data());
    return bytes;
}
// Reads RecordSize<R>() bytes into a record, without any check.
template <class R> void DecodeRecord(const uint8_t* bytes, R& record) {
    TRecordReader reader(bytes);
    R::Layout(reader, record);
}

// ---- Ranges -------------------------------------------------------------------

// "Name value is not min..max" (or "is below min", "is above max" when the
// other end is the type's own).
std::string FieldRangeMessage(const char* name, long long value, const TFieldInfo& info, long long typeMin,
                              long long typeMax);

// Finds the first value outside its range; values of held fields are held
// to their range on the way (Hold true) or count as outside (Hold false).
class TRecordRangeCheck {
public:
    explicit TRecordRangeCheck(bool hold) : FHold(hold) {}
    std::string Problem;

    template <class T> void U8(const char* name, T& v, const TFieldInfo& info = {}) {
        Check(name, v, info, 0, 255);
    }
    template <class T> void I32(const char* name, T& v, const TFieldInfo& info = {}) {
        Check(name, v, info, INT32_MIN, INT32_MAX);
    }
    template <class T> void Bool(const char*, T&) {}
    template <class A> void Bytes(const char*, A&) {}
    template <class A> void I32s(const char*, A&) {}
    template <class A> void Reserved(const char*, A&) {}
    template <class S> void Text(const char*, S&, size_t) {}
    template <class A> void Records(const char*, A& items) {
        for (auto& item : items) std::remove_cvref_t<decltype(item)>::Layout(*this, item);
    }

private:
    template <class T>
    void Check(const char* name, T& v, const TFieldInfo& info, long long typeMin, long long typeMax) {
        if (!Problem.empty() || info.Max < info.Min || (v >= info.Min && v <= info.Max)) return;
        if constexpr (!std::is_const_v<T>) {
            if (FHold && info.HeldWhenRead) {
                v = static_cast<T>(v < info.Min ? info.Min : info.Max);
                return;
            }
        }
        Problem = FieldRangeMessage(name, v, info, typeMin, typeMax);
    }
    bool FHold;
};

// The first value of a record outside its range, as a message; empty when
// every value is in range. Held fields count too.
template <class R> std::string RecordRangeProblem(const R& record) {
    TRecordRangeCheck check(false);
    R::Layout(check, record);
    return check.Problem;
}
// Holds the held fields to their ranges, then gives the first value still
// outside its range (a refused record), or empty.
template <class R> std::string HoldRecordRanges(R& record) {
    TRecordRangeCheck check(true);
    R::Layout(check, record);
    return check.Problem;
}

// ---- The text form: "Name = value" ---------------------------------------------
// Values are decimal integers or, for named fields, their names; reserved
// bytes are hex bytes separated by blanks and are written only when one of
// them is not zero. Arrays, texts and nested records are left to the caller's
// own notation.

struct TNamedValue {
    std::string Name;
    std::string Value;
};

class TRecordTextWriter {
public:
    std::vector<TNamedValue> Values;

    void U8(const char* name, uint8_t v, const TFieldInfo& info = {}) { Value(name, v, info); }
    void I32(const char* name, int32_t v, const TFieldInfo& info = {}) { Value(name, v, info); }
    void Bool(const char* name, bool v) { Values.push_back({name, v ? "1" : "0"}); }
    template <size_t N> void Reserved(const char* name, const std::array<uint8_t, N>& a) {
        ReservedBytes(name, a.data(), N);
    }
    template <class A> void Bytes(const char*, const A&) {}
    template <class A> void I32s(const char*, const A&) {}
    void Text(const char*, const std::string&, size_t) {}
    template <class A> void Records(const char*, const A&) {}

private:
    void Value(const char* name, long long v, const TFieldInfo& info);
    void ReservedBytes(const char* name, const uint8_t* data, size_t n);
};

// The named values of a record in file order, as its text form writes them.
template <class R> std::vector<TNamedValue> RecordNamedValues(const R& record) {
    TRecordTextWriter writer;
    R::Layout(writer, record);
    return writer.Values;
}

enum TSetValueResult { svSet, svUnknownName, svBadValue };

class TRecordTextSetter {
public:
    TRecordTextSetter(std::string_view name, std::string_view value) : FName(name), FValue(value) {}
    TSetValueResult Result = svUnknownName;
    std::string Problem;

    void U8(const char* name, uint8_t& v, const TFieldInfo& info = {}) {
        long long x;
        if (Parse(name, info, 0, 255, x)) v = uint8_t(x);
    }
    void I32(const char* name, int32_t& v, const TFieldInfo& info = {}) {
        long long x;
        if (Parse(name, info, INT32_MIN, INT32_MAX, x)) v = int32_t(x);
    }
    void Bool(const char* name, bool& v) {
        long long x;
        if (Parse(name, TFieldInfo::Range(0, 1), 0, 1, x)) v = x != 0;
    }
    template <size_t N> void Reserved(const char* name, std::array<uint8_t, N>& a) {
        if (Matches(name)) ParseReserved(name, a.data(), N);
    }
    template <class A> void Bytes(const char*, A&) {}
    template <class A> void I32s(const char*, A&) {}
    void Text(const char*, std::string&, size_t) {}
    template <class A> void Records(const char*, A&) {}

private:
    bool Matches(const char* name) const { return Result == svUnknownName && FName == name; }
    bool Parse(const char* name, const TFieldInfo& info, long long typeMin, long long typeMax,
               long long& out);
    void ParseReserved(const char* name, uint8_t* data, size_t n);
    std::string_view FName, FValue;
};

// Sets one named value of a record from its text; svUnknownName when the
// record has no such value, svBadValue (with problem) when the text is not a
// value the field may hold.
template <class R>
TSetValueResult SetRecordNamedValue(R& record, std::string_view name, std::string_view value,
                                    std::string& problem) {
    TRecordTextSetter setter(name, value);
    R::Layout(setter, record);
    problem = setter.Problem;
    return setter.Result;
}

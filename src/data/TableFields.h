#pragma once
// The field registry of a table row type: which columns of a table text fill which members of the row.
//
// A row type registers its fields next to its declaration, one line per field:
//
//   struct ChannelData : ITableItem {
//       int Id = 0;
//       std::string Name;
//       float Percent = 0.0f;
//       int Key() const override { return Id; }
//       static void RegisterFields(TableFields<ChannelData>& f) {
//           f.Add("Id", &ChannelData::Id);
//           f.Add("Name", &ChannelData::Name);
//           f.Add("Percent", &ChannelData::Percent);
//       }
//   };
//
// A derived row type calls its base's registration first (template it on the row type so the base's member
// pointers register for the derived row). Supported member types: enumerations (described by an ADL
// function `DescribeTableEnum(E)`, see TableEnum), int, std::uint8_t, float, double, bool and std::string.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/TableCell.h"

// Names of an enumeration as tables write them. Declare next to the enum:
//   inline constexpr EnumName<BlockerType> kBlockerTypeNames[] = {{"Single", BlockerType::Single}, ...};
//   constexpr TableEnum<BlockerType> DescribeTableEnum(BlockerType) { return {"BlockerType", kBlockerTypeNames}; }
template <typename E>
struct EnumName {
    std::string_view name;
    E value;
};

template <typename E>
struct TableEnum {
    std::string_view typeName;
    std::span<const EnumName<E>> names;
};

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    { DescribeTableEnum(e) } -> std::same_as<TableEnum<E>>;
};

// One registered field: its column name, the name of its type (as error lines report it) and the converter
// that stores a non-empty cell into a row. The converter answers false when the cell does not convert.
template <typename T>
struct TableField {
    std::string name;
    std::string_view typeName;
    std::function<bool(T&, std::string_view)> assign;
};

template <typename T>
class TableFields {
public:
    // The registry of T, filled by T::RegisterFields on first use.
    static const TableFields& Get();

    template <typename M, typename C>
    void Add(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the row type or one of its bases");
        TableField<T> field;
        field.name = std::move(name);
        field.typeName = TypeName<M>();
        field.assign = [member](T& row, std::string_view cell) {
            return TableCell::Convert(cell, row.*member);
        };
        Insert(std::move(field));
    }

    // A field with a converter of the row type's own (for a member type the registry does not know).
    void Add(std::string name, std::string_view typeName, std::function<bool(T&, std::string_view)> assign) {
        Insert(TableField<T>{std::move(name), typeName, std::move(assign)});
    }

    // The field named exactly `name`, or nullptr.
    const TableField<T>* Find(std::string_view name) const {
        auto it = mIndex.find(std::string(name));
        return it == mIndex.end() ? nullptr : &mFields[it->second];
    }
    const std::vector<TableField<T>>& fields() const { return mFields; }

private:
    template <typename M>
    static constexpr std::string_view TypeName() {
        if constexpr (std::is_enum_v<M>) {
            static_assert(DescribedEnum<M>, "declare DescribeTableEnum(E) next to the enumeration");
            return DescribeTableEnum(M{}).typeName;
        } else if constexpr (std::is_same_v<M, int>) {
            return "Int32";
        } else if constexpr (std::is_same_v<M, std::uint8_t>) {
            return "Byte";
        } else if constexpr (std::is_same_v<M, float>) {
            return "Single";
        } else if constexpr (std::is_same_v<M, double>) {
            return "Double";
        } else if constexpr (std::is_same_v<M, bool>) {
            return "Boolean";
        } else {
            static_assert(std::is_same_v<M, std::string>, "unsupported table field type");
            return "String";
        }
    }

    void Insert(TableField<T> field) {
        auto it = mIndex.find(field.name);
        if (it != mIndex.end()) {
            // A derived row re-registering a name replaces the base's entry.
            mFields[it->second] = std::move(field);
            return;
        }
        mIndex.emplace(field.name, mFields.size());
        mFields.push_back(std::move(field));
    }

    std::vector<TableField<T>> mFields;
    std::unordered_map<std::string, size_t> mIndex;
};

// Defined outside the class so that it is not inline: a row type's registry (every field's converter) is
// then built only where the row's table code is instantiated (RINGBEAT_TABLE_ROW in TableParser.h).
template <typename T>
const TableFields<T>& TableFields<T>::Get() {
    static const TableFields fields = [] {
        TableFields f;
        T::RegisterFields(f);
        return f;
    }();
    return fields;
}

template <typename T>
concept TableRow = std::is_default_constructible_v<T> && requires(TableFields<T>& f) { T::RegisterFields(f); };

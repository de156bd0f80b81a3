#pragma once

namespace sl {

// The record type a pointer to member belongs to: tables of fields name a
// member once and get both the record and the value from it.
template <typename T> struct MemberOf;
template <typename R, typename V> struct MemberOf<V R::*> { using Record = R; };
template <auto M> using RecordOf = typename MemberOf<decltype(M)>::Record;

} // namespace sl

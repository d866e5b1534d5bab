#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// These give content files and JSON the names of a type's members. Write them after the type, in its namespace.

/// Lists a record's public fields, in their stored order (about 50 at most).
#define DESCRIBE_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

/// The same for a record with a described base, whose fields come first.
#define DESCRIBE_DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))

/// Lists an enumeration's members. Content may then use the names; JSON always holds the numbers.
#define DESCRIBE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

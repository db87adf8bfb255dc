# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the udev rule from the C++ header that holds the device's USB ids.
#   cmake -DIDS_HEADER=<device_ids.h> -DOUTPUT=<file.rules> -P generate_udev_rule.cmake
#
# Runs at build time, so editing an id in the header rewrites the rule on the
# next build. Every `k...ProductId` constant becomes one line; anything the
# pattern cannot read stops the build rather than producing a rule that
# silently misses the device.
foreach(var IDS_HEADER OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "generate_udev_rule.cmake: ${var} is not set")
    endif()
endforeach()

file(STRINGS "${IDS_HEADER}" lines REGEX "constexpr[ \t]+std::uint16_t[ \t]+k[A-Za-z]*Id[ \t]*=")

set(vendor "")
set(products "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "(k[A-Za-z]*Id)[ \t]*=[ \t]*0[xX]([0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f])[ \t]*;")
        message(FATAL_ERROR "${IDS_HEADER}: cannot read the id in: ${line}")
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(TOUPPER "${CMAKE_MATCH_2}" id)
    if(name STREQUAL "kVendorId")
        set(vendor "${id}")
    elseif(name MATCHES "ProductId$")
        list(APPEND products "${id}")
    endif()
endforeach()
list(REMOVE_DUPLICATES products)
if(vendor STREQUAL "" OR NOT products)
    message(FATAL_ERROR "${IDS_HEADER}: no vendor id or no product id found")
endif()

# The hidraw node's HID parent is named BUS:VENDOR:PRODUCT.INSTANCE with the
# ids in upper-case hexadecimal, whether the device is attached over USB
# (bus 0003) or Bluetooth (bus 0005); matching that name covers both and
# nothing else. "uaccess" gives the user of the active local session
# read/write access through an ACL; the file sorts before the rules that
# apply that tag (73-seat-late.rules), so its name starts with 70-.
set(text "# Generated at build time from src/protocol/device_ids.h; do not edit.\n")
string(APPEND text "# Lets the user at the machine open the push-to-talk buttons pttkeys configures.\n")
foreach(product IN LISTS products)
    string(APPEND text "SUBSYSTEM==\"hidraw\", KERNEL==\"hidraw*\", KERNELS==\"*:${vendor}:${product}.*\", TAG+=\"uaccess\"\n")
endforeach()

file(WRITE "${OUTPUT}" "${text}")

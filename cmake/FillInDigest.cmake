# A script for build time: writes TEMPLATE to OUTPUT, with a SHA-256 digest in the place of @digest@. That is the
# digest of FILE, or else one made from SALT and all of FILES.

cmake_minimum_required(VERSION 3.25)

if(FILE)
    file(SHA256 ${FILE} digest)
else()
    set(digest "${SALT}")
    foreach(file IN LISTS FILES)
        file(SHA256 ${file} part)
        string(SHA256 digest "${digest}${part}")
    endforeach()
endif()

file(READ ${TEMPLATE} text)
string(REPLACE "@digest@" ${digest} text "${text}")
file(WRITE ${OUTPUT} "${text}")

# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the package's files are staged: takes the compiler's .comment section out of
# the programs, as Debian's own package build does after stripping them.
foreach(program ${CPACK_GLIMMERSET_PROGRAMS})
  file(GLOB_RECURSE staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${program}")
  if(NOT staged)
    message(FATAL_ERROR "The staged package lacks ${program}")
  endif()
  foreach(file ${staged})
    execute_process(COMMAND ${CPACK_GLIMMERSET_OBJCOPY} --remove-section=.comment ${file} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endforeach()

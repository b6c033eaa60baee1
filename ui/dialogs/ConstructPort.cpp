// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/ConstructPort.h"

#include "ui/dialogs/Construct.h"

glimmerset::SizeAnswer RunConstructWizard(int suggested, QWidget* parent,
                                          const std::function<int(QDialog&)>& runModal) {
  // The memory is the program-wide one, so it outlasts this window. The suggested size is written
  // into it before the wizard's constructor runs FormActivate.
  glimmerset::WizardMemory& memory = glimmerset::ProgramWizardMemory();
  memory.WizardSize = suggested;
  TConstructWiz wizard(memory, parent);
  if (runModal)
    runModal(wizard);
  else
    wizard.exec();
  return wizard.Answer();
}

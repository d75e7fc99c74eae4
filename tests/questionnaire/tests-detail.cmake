# SPDX-License-Identifier: GPL-3.0-or-later
# The question detail window and its save.
list(APPEND VEK_QUESTIONNAIRE_TESTS TestQuestionDetail.cpp)

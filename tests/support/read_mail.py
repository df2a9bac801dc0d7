"""Reads a stored mail with Python's own mail parser and prints what a mail client would show, as JSON."""
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as file:
    message = email.message_from_binary_file(file, policy=email.policy.strict)
body = message.get_body(("plain",))
print(json.dumps({
    "from": str(message["From"]),
    "to": str(message["To"]),
    "date": str(message["Date"]),
    "message_id": str(message["Message-ID"]),
    "mime_version": str(message["MIME-Version"]),
    "content_type": body.get_content_type(),
    "charset": body.get_content_charset(),
    "transfer_encoding": body.get("Content-Transfer-Encoding", ""),
    "subject": str(message["Subject"]),
    # A mail's lines end in CRLF; a client shows them as lines.
    "text": body.get_content().replace("\r\n", "\n"),
    "defects": [type(defect).__name__ for defect in message.defects + body.defects],
}))

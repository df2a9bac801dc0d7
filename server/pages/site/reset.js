// Sends the new password through the same operation that the app would use.
const words = JSON.parse(document.getElementById('words').textContent);
const faults = {204: words.too_short, 206: words.expired};
const otherFault = words.failed;

const form = document.getElementById('reset');
const {UserPassword: password, repeat, save} = form.elements;

/** What went wrong, or the empty text. */
async function send() {
  if (password.value !== repeat.value) return words.different;
  try {
    const response = await fetch(form.action, {method: 'POST', body: new URLSearchParams(new FormData(form))});
    const reply = await response.json();
    return reply.result ? '' : faults[reply.ErrorCode] ?? otherFault;
  } catch {
    return otherFault;
  }
}

form.onsubmit = async (event) => {
  event.preventDefault();
  save.disabled = true;
  const fault = await send();
  save.disabled = false;
  Object.assign(document.getElementById('fault'), {textContent: fault, hidden: !fault});
  form.hidden = !fault;
  document.getElementById('done').hidden = Boolean(fault);
};
